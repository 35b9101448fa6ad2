/*
 * Reports names that object states, scripts and messages use but that the indexed content does not
 * define. CheckReferences runs StateBindings and Scripts on every indexed object, then
 * ScreenNamesTheEngineUses once. Scripts walks each command tree down to its action statements.
 * Statement checks the verb and its argument, then follows messages through ObjectMessage, PassUp
 * and LayerMessage as the game routes them: up the parent chain, down to named children or to
 * objects of a type, or to the top layer. Problems are gathered for each candidate value, and the
 * findings all go into one vector that the Checker holds by reference.
 */
#include "reference_check.h"

#include "effects/effect.h"
#include "logic/first_visit_help.h"
#include "objects/game_object.h"
#include "objects/message_verbs.h"
#include "objects/region.h"
#include "program/file_helpers.h"
#include "program/program_state.h"
#include "scripting/command.h"
#include "scripting/script_state.h"
#include "util/text.h"

namespace pimbrook::dev {

namespace {

constexpr const char* kScreenList = "\\Info\\screens.txt";
constexpr const char* kGlobalObjectList = "\\Info\\globalgameobjects.txt";

// warning: the name may come from the run (an object added in play).
struct Problem {
  // The converting constructors let a plain string or literal be pushed into Problems as an error;
  // only the two-argument form can make a warning.
  Problem(std::string text, bool warning = false) : text(std::move(text)), warning(warning) {}
  Problem(const char* text) : text(text), warning(false) {}
  std::string text;
  bool warning;
};
using Problems = std::vector<Problem>;

// "nothing", in any case, means no binding, and a name is never checked for it.
bool IsNothing(const std::string& text) { return EqualsNoCase(text, "nothing"); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Describe(const GameObject& object) { return "object " + Quoted(object.ObjectName); }

// p2_p3_...: the message a "toobj", "totype" or "toscreen" carries on.
std::string Rest(const std::vector<std::string>& parts) {
  std::string rest;
  // Joins the parts from the third onwards with underscores: {toobj, door, runstate, open} gives
  // "runstate_open". Fewer than three parts give an empty string.
  for (std::size_t i = 2; i < parts.size(); ++i) rest += (rest.empty() ? "" : "_") + parts[i];
  return rest;
}

// A statement's argument with its tokens put in, once for every value the
// run-dependent tokens can take on this object. dynamic: such a token was there.
std::vector<std::string> Expand(const std::string& argument, const GameObject& object, bool& dynamic) {
  // Region names are gathered only when the region token appears, because gathering them walks
  // every frame.
  const bool regionToken = ContainsNoCase(argument, "<currentregion>");
  dynamic = regionToken || ContainsNoCase(argument, "<currentstate>") ||
            ContainsNoCase(argument, "<currentrootstate>") || ContainsNoCase(argument, "<incrementstate>");
  // Without a run-dependent token there is a single candidate, with empty state and region values.
  if (!dynamic) return {object.ReplaceStatementTokens(argument, "", "")};
  // The list starts with "" so that every state is also tried with no region. With two states and
  // three regions across the frames, there are 2 × 4 = 8 candidates.
  std::vector<std::string> regions{""};
  if (regionToken) {
    for (const auto& frame : object.Frames().Snapshot())
      if (const RegionList* list = frame ? object.FrameRegions(frame->Name) : nullptr)
        for (const Region& region : *list) regions.push_back(region.Name);
  }
  std::vector<std::string> candidates;
  for (const auto& state : object.ObjStates().Snapshot()) {
    if (!state) continue;
    for (const std::string& region : regions)
      candidates.push_back(object.ReplaceStatementTokens(argument, state->Name, region));
  }
  return candidates;
}

class Checker {
 public:
  // Keeps references only, so the index and the findings vector must outlive the Checker.
  Checker(const ContentIndex& index, std::vector<Finding>& findings) : index_(index), findings_(findings) {}

  void StateBindings(const GameObject& object) {
    for (const auto& state : object.ObjStates().Snapshot()) {
      if (!state) continue;
      const std::string& sound = state->SoundState;
      // "unchanged" keeps the sound, so it names nothing to look up. The finding points one line
      // below the state's own line; animation and script use two and three lines below.
      if (!IsNothing(sound) && !EqualsNoCase(sound, "unchanged") && !object.QuerySoundState(sound))
        Add(state->File, state->Line + 1,
            "state " + Quoted(state->Name) + " plays sound " + Quoted(sound) + ", which " + Describe(object) +
                " does not have");
      const std::string& animation = state->AnimationState;
      // An animation may also be "terminate"; a script binding accepts neither word, only
      // "nothing".
      if (!IsNothing(animation) && !EqualsNoCase(animation, "unchanged") &&
          !EqualsNoCase(animation, "terminate") && !object.QueryAnimationState(animation))
        Add(state->File, state->Line + 2,
            "state " + Quoted(state->Name) + " shows animation " + Quoted(animation) + ", which " +
                Describe(object) + " does not have");
      const std::string& script = state->ScriptState;
      if (!IsNothing(script) && !object.ScriptStates().Contains(script))
        Add(state->File, state->Line + 3,
            "state " + Quoted(state->Name) + " runs script " + Quoted(script) + ", which " +
                Describe(object) + " does not have");
    }
  }

  void Scripts(const GameObject& object) {
    // Script states without a root command have no statements and are skipped.
    for (const auto& script : object.ScriptStates().Snapshot())
      if (script && script->RootCommand()) Walk(object, *script->RootCommand());
  }

  void ScreenNamesTheEngineUses(const std::vector<ListedScreen>& screens) {
    // Missing core screens and the hand cursor are errors; the person cursor, the music file and
    // the doctor's help states only produce warnings.
    for (const char* required : {"introscreen", "tools", "cursors"})
      if (!index_.HasScreen(required))
        Add(kScreenList, 0, "no screen is named " + Quoted(required) + "; the game needs it");
    if (!index_.IsGlobal("handcursor"))
      Add(kGlobalObjectList, 0,
          "no global object is named \"handcursor\", the cursor every game starts with");
    if (!index_.IsGlobal("personcursor"))
      Add(kGlobalObjectList, 0, "no global object is named \"personcursor\": the photo option shows no face",
          true);
    if (!FileExists(AppFilePath("\\Info\\doodle.wma")))
      Add("\\Info\\doodle.wma", 0, "the music file is missing; the game plays no music", true);
    const auto doctors = index_.ObjectsNamed("doctor");
    // Without any object named doctor, the first-visit help check is skipped entirely.
    if (doctors.empty()) return;
    for (const ListedScreen& listed : screens) {
      const std::string& name = listed.screen->ObjectName;
      // The help comes with a screen change; the tray and the cursor layer are never changed to.
      if (EqualsNoCase(name, "tools") || EqualsNoCase(name, "cursors")) continue;
      for (const FirstVisitHelp& help : FirstVisitHelps()) {
        if (!help.givenOn(name)) continue;
        bool known = false;
        // A help state counts as known if any one of the doctors has it.
        for (const GameObject* doctor : doctors) known = known || doctor->QueryObjState(help.state);
        if (!known)
          Add(kScreenList, listed.line,
              std::string("the game sends \"toobj_doctor_runstate_") + help.state +
                  "\" on the first visit of " + Quoted(name) + "; the doctor has no state " +
                  Quoted(help.state),
              true);
      }
    }
  }

 private:
  void Add(const std::string& file, int line, const std::string& message, bool warning = false) {
    findings_.push_back(Finding{file, line, message, warning});
  }

  void Walk(const GameObject& object, const Command& command) {
    // Only action commands are statements; other kinds are only descended into, depth first, so
    // nested actions are all reached.
    if (command.Kind() == Command::kAction) Statement(object, command);
    for (const auto& child : command.Children())
      if (child) Walk(object, *child);
  }

  void Statement(const GameObject& object, const Command& action) {
    const std::vector<std::string> words = SplitNonEmpty(action.Text(), " ");
    if (words.empty()) return;
    const std::string& verb = words[0];
    // An unknown verb gives one warning. The warning lists every known statement word, or explains
    // a misspelled if, elseif or else.
    const MessageVerb* row = FindVerb(StatementVerbs(), verb, verb);
    if (!row) {
      std::string known;
      for (const MessageVerb& statement : StatementVerbs())
        known += (known.empty() ? "" : ", ") + std::string(statement.word);
      std::string why = Quoted(verb) + " is no statement (" + known + ")";
      // This branch is reached only when the verb matches "if" without caring about case but
      // FindVerb did not find it.
      if (EqualsNoCase(verb, "if"))
        why = Quoted(verb) + " opens no if statement: only \"if\" in small letters does";
      if (EqualsNoCase(verb, "elseif") || EqualsNoCase(verb, "else"))
        why = Quoted(verb) + " is outside any if statement";
      Add(action.SourceFile(), action.SourceLine(), why + "; the line does nothing", true);
      return;
    }
    // A known verb with nothing after it is an error, not a warning.
    if (words.size() < 2) {
      Add(action.SourceFile(), action.SourceLine(),
          Quoted(verb) + " needs a name after it; the line does nothing");
      return;
    }
    bool dynamic = false;
    const std::vector<std::string> candidates = Expand(words[1], object, dynamic);
    Problems first;
    // Each candidate is checked on a fresh list. The first candidate without problems ends the
    // check with no finding. Otherwise, only the problems of the first candidate are reported: for
    // "<currentstate>" with states open and shut, if open works, nothing is reported.
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      Problems problems;
      if (row->check == VerbCheck::kFollowedUp) {
        PassUp(candidates[i], &object, problems);
      } else if (row->check == VerbCheck::kReceiverHasSound) {
        if (!object.QuerySoundState(candidates[i]) && !IsNothing(candidates[i]) &&
            !EqualsNoCase(candidates[i], "unchanged"))
          problems.push_back(Describe(object) + " has no sound " + Quoted(candidates[i]));
      } else {
        NeedState(&object, candidates[i], problems);
      }
      if (problems.empty()) return;  // one value the run can give works
      if (i == 0) first = problems;
    }
    for (const Problem& problem : first)
      Add(action.SourceFile(), action.SourceLine(),
          dynamic ? problem.text + " (for any state the object is in)" : problem.text,
          dynamic || problem.warning);
  }

  void NeedState(const GameObject* receiver, const std::string& state, Problems& problems) {
    // A null receiver is an object that changes in play, so there is nothing to check against.
    if (receiver && !receiver->QueryObjState(state))
      problems.push_back(Describe(*receiver) + " has no state " + Quoted(state));
  }

  void NeedObject(const std::string& name, Problems& problems) {
    // A name counts if any indexed object carries it or the global list has it.
    if (index_.ObjectsNamed(name).empty() && !index_.IsGlobal(name))
      problems.push_back("no object is named " + Quoted(name) + " in any screen or in the global list");
  }

  void NeedType(const std::string& type, Problems& problems) {
    if (!index_.HasType(type)) problems.push_back("no object has the type " + Quoted(type));
  }

  // Who a "toobj" at receiver reaches: its children of that name (the
  // doctor also as the global one). Elsewhere in the game the message is
  // lost; a child of the name may still be added in play, hence a warning.
  std::vector<const GameObject*> Addressees(const GameObject* receiver, const std::string& name,
                                            const std::string& message, Problems& problems) {
    // Without a known receiver, the message may reach every object of that name.
    if (!receiver) return index_.ObjectsNamed(name);
    std::vector<const GameObject*> children;
    for (const auto& child : receiver->Children().Snapshot())
      if (child && EqualsNoCase(child->ObjectName, name)) children.push_back(child.get());
    // The doctor is also reachable as the global object, so the missing-child warning is skipped
    // for it.
    if (children.empty() && EqualsNoCase(name, "doctor")) return index_.ObjectsNamed(name);
    const std::vector<const GameObject*> elsewhere = index_.ObjectsNamed(name);
    if (children.empty() && !elsewhere.empty()) {
      // From another screen only "toscreen_SCREEN_" + the message reaches a screen's own child.
      const GameObject* parent = index_.ParentOf(elsewhere.front());
      // The parent is a screen when looking up the screen by the parent's name gives back that
      // same object.
      const bool onScreen = parent && index_.Screen(parent->ObjectName) == parent;
      std::string where;
      if (onScreen)
        where = " (" + Quoted(name) + " is on screen " + Quoted(parent->ObjectName) + ": send \"toscreen_" +
                parent->ObjectName + "_" + message + "\")";
      else if (parent)
        where = " (" + Quoted(name) + " is a child of " + Describe(*parent) + ")";
      problems.push_back(Problem(Quoted(message) + " reaches " + Describe(*receiver) +
                                     ", which has no child " + Quoted(name) + "; the message is lost" + where,
                                 true));
    }
    // Returns only the receiver's own children. When it is empty, ToEach adds nothing and the
    // warning above carries the loss.
    return children;
  }

  // Delivers message to each receiver in turn; fine when one of them takes it.
  void ToEach(const std::string& message, const std::vector<const GameObject*>& receivers,
              Problems& problems) {
    // Stops at the first receiver that takes the message. Otherwise, only the first receiver's
    // problems are kept, and an empty receiver list adds none.
    Problems first;
    for (std::size_t i = 0; i < receivers.size(); ++i) {
      Problems some;
      ObjectMessage(message, receivers[i], some);
      if (some.empty()) return;
      if (i == 0) first = some;
    }
    problems.insert(problems.end(), first.begin(), first.end());
  }

  // What happens to a message an object sends its parent. Screens and global
  // objects send to the game logic layer (a global object's parent changes in play).
  void PassUp(const std::string& message, const GameObject* from, Problems& problems) {
    // A null sender, or one with no parent in the index such as a screen or a global object, sends
    // to the top layer.
    const GameObject* parent = from ? index_.ParentOf(from) : nullptr;
    if (parent) {
      ObjectMessage(message, parent, problems);
    } else {
      LayerMessage(message, problems);
    }
  }

  // Whether a message one of the classes takes for itself, with nothing to
  // verify, could be meant for an object that changes in play.
  static bool SomeClassTakes(const std::string& message, std::string_view firstPart) {
    // Each class table is searched, and only a verb whose check is kNothing counts as taken.
    for (VerbTable table : {ScreenVerbs(), SubgameVerbs(), MenuVerbs(), PointSystemVerbs()}) {
      const MessageVerb* row = FindVerb(table, message, firstPart, true);
      if (row && row->check == VerbCheck::kNothing) return true;
    }
    return false;
  }

  // A message arriving at an object (receiver none: an object that changes in play).
  void ObjectMessage(const std::string& message, const GameObject* receiver, Problems& problems) {
    const std::vector<std::string> parts = SplitNonEmpty(message, "_");
    // push_back returns void, so a one-line return both records the problem and leaves.
    if (parts.empty()) return problems.push_back("an empty message");
    const std::string& p0 = parts[0];
    const std::string p1 = parts.size() > 1 ? parts[1] : std::string();
    // Records the problem and returns false when no name follows the verb, so each case checks the
    // name only when there is one.
    const auto needP1 = [&]() {
      if (parts.size() < 2) problems.push_back(Quoted(message) + " needs a name after " + Quoted(p0));
      return parts.size() >= 2;
    };
    // With no receiver, a message that some class takes is accepted. Otherwise, it falls through
    // to the common object verbs.
    if (!receiver) {
      if (SomeClassTakes(message, p0)) return;
    } else if (const MessageVerb* own =
                   FindVerb(receiver->OwnVerbs(), message, p0, IsToolTray(receiver->ObjectName))) {
      // The receiver's own verbs come first. A followed-up verb goes on to the parent, kCoreVerbs
      // falls through to the common table, and any other own check counts as handled.
      if (own->check == VerbCheck::kFollowedUp) return PassUp(message, receiver, problems);
      if (own->check != VerbCheck::kCoreVerbs) return;
    }

    const MessageVerb* row = FindVerb(ObjectVerbs(), message, p0);
    // A verb unknown to the object table is passed up to the parent.
    switch (row ? row->check : VerbCheck::kFollowedUp) {
      case VerbCheck::kObjectNamed:
        // A hideobj travels on up after acting; what happens there needs no check.
        if (needP1()) NeedObject(p1, problems);
        break;
      case VerbCheck::kReceiverHasScript:
        if (needP1() && receiver && !receiver->ScriptStates().Contains(p1))
          problems.push_back(Describe(*receiver) + " has no script " + Quoted(p1));
        break;
      case VerbCheck::kNameGiven:
        needP1();
        break;
      case VerbCheck::kTypeExists:
        if (needP1()) NeedType(p1, problems);
        break;
      case VerbCheck::kGlobalObjectNamed:
        if (needP1() && !index_.IsGlobal(p1)) problems.push_back("no global object is named " + Quoted(p1));
        break;
      case VerbCheck::kDeliveredToType:
        // "totype_door" alone is refused. "totype_door_open" checks the type door, then delivers
        // "open" to each object of that type.
        if (parts.size() < 3)
          return problems.push_back(Quoted(message) + " carries no message after the name");
        NeedType(p1, problems);
        // Delivery is tried only when the name checks left no problems.
        if (problems.empty()) ToEach(Rest(parts), index_.ObjectsOfType(p1), problems);
        break;
      case VerbCheck::kDeliveredToObject:
        if (parts.size() < 3)
          return problems.push_back(Quoted(message) + " carries no message after the name");
        NeedObject(p1, problems);
        // Addressees may add a warning and return no children; the delivery then adds nothing
        // more.
        if (problems.empty()) ToEach(Rest(parts), Addressees(receiver, p1, message, problems), problems);
        break;
      case VerbCheck::kAtTheTop:
        LayerMessage(message, problems);
        break;
      case VerbCheck::kReceiverHasState:
        if (needP1()) NeedState(receiver, p1, problems);
        break;
      case VerbCheck::kGreatJobStates:
        // All three greatjob states are required; each missing one is a separate problem.
        for (const char* state : {"greatjob1", "greatjob2", "greatjob3"})
          NeedState(receiver, state, problems);
        break;
      case VerbCheck::kEffectNamed:
        // Zero sizes are enough to learn whether the name makes any effect at all.
        if (needP1() && EffectsForName(p1, 0, 0, 0, 0).empty())
          problems.push_back(Quoted(p1) +
                             " names no effect (fireworks, flowerfireworks, sparkles, traveler, "
                             "randomexplosion)");
        break;
      case VerbCheck::kObjectNamedOrCurrentTool:
        // A name containing currenttool anywhere stands for the tool in hand and is not looked up.
        if (needP1() && !ContainsNoCase(p1, "currenttool")) NeedObject(p1, problems);
        break;
      case VerbCheck::kFollowedUp:
        // The receiver may be null here, in which case PassUp goes to the top layer.
        PassUp(message, receiver, problems);
        break;
      default:
        break;
    }
  }

  // A message that reaches the game logic layer at the top.
  void LayerMessage(const std::string& message, Problems& problems) {
    const std::vector<std::string> parts = SplitNonEmpty(message, "_");
    // An empty message is silently ignored at the top, while ObjectMessage reports it.
    if (parts.empty()) return;
    const std::string& p0 = parts[0];
    const std::string p1 = parts.size() > 1 ? parts[1] : std::string();
    const auto needScreen = [&](const std::string& name) {
      if (!index_.HasScreen(name))
        problems.push_back("no screen is named " + Quoted(name) + " in the screen list");
    };
    const MessageVerb* row = FindVerb(LayerVerbs(), message, p0);
    if (!row) {
      // Objects pass some messages on up after acting on them; others are
      // meant for an object of one class and do nothing here.
      const MessageVerb* passed = FindVerb(ObjectVerbs(), message, p0);
      // A verb unknown at the top is accepted if an object verb passes it up after acting or a
      // class takes it; otherwise it is reported as doing nothing.
      if ((passed && passed->thenPassesUp) || SomeClassTakes(message, p0)) return;
      return problems.push_back(Quoted(message) + " reaches the top of the game, where no verb " +
                                Quoted(p0) + " is known; it does nothing");
    }
    switch (row->check) {
      case VerbCheck::kCursorNamed:
        // The second part names the cursor: "hand" needs the global object "handcursor".
        if (!index_.IsGlobal(p1 + "cursor"))
          problems.push_back("no global object is named " + Quoted(p1 + "cursor") + " for the cursor " +
                             Quoted(p1));
        break;
      case VerbCheck::kToolMessage:
        // Up to three parts: "yes" with an object in the third part, "alreadyhavetool" or
        // "toomany" with no object, or any other second part that must itself be an object.
        if (parts.size() > 3)
          return problems.push_back(Quoted(message) + " has too many parts; the game ignores it");
        if (EqualsNoCase(p1, "yes")) {
          if (parts.size() > 2) NeedObject(parts[2], problems);
        } else if (!EqualsNoCase(p1, "alreadyhavetool") && !EqualsNoCase(p1, "toomany")) {
          NeedObject(p1, problems);
        }
        break;
      case VerbCheck::kScreenMessage:
        if (parts.size() < 3)
          return problems.push_back(Quoted(message) + " carries no message after the screen");
        // "currentscreen" is not looked up in the screen list. If Screen finds no object,
        // ObjectMessage gets a null receiver and treats it as an object that changes in play.
        if (!EqualsNoCase(p1, "currentscreen")) needScreen(p1);
        if (problems.empty()) ObjectMessage(Rest(parts), index_.Screen(p1), problems);
        break;
      case VerbCheck::kSubgameScreen:
        // "won" and "lost" are results rather than screen names.
        if (!EqualsNoCase(p1, "won") && !EqualsNoCase(p1, "lost")) needScreen(p1);
        break;
      case VerbCheck::kScreenNamed:
        needScreen(p1);
        break;
      case VerbCheck::kObjectMessage:
        // The top layer hands these on with no fixed receiver.
        ObjectMessage(message, nullptr, problems);
        break;
      case VerbCheck::kReminderScreens:
        for (const char* name : {"reminderscreen1", "reminderscreen2", "reminderscreen3"}) needScreen(name);
        break;
      default:
        break;
    }
  }

  // Both are references to the caller's data; the Checker never copies them.
  const ContentIndex& index_;
  std::vector<Finding>& findings_;
};

}  // namespace

// Findings come in order: for each object its state bindings, then its scripts, then the
// engine-wide requirements.
std::vector<Finding> CheckReferences(const ContentIndex& index, const std::vector<ListedScreen>& screens) {
  std::vector<Finding> findings;
  Checker checker(index, findings);
  for (const GameObject* object : index.Objects()) {
    checker.StateBindings(*object);
    checker.Scripts(*object);
  }
  checker.ScreenNamesTheEngineUses(screens);
  return findings;
}

}  // namespace pimbrook::dev
