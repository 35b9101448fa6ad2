/*
 * Wraps each graph a factory makes so that the whole set can be held and released together.
 * MediaHold and every HeldGraph share one Graphs record holding the hold flag and the set of live
 * wrappers. A wrapper adds itself on construction and removes itself on destruction, and its
 * shared pointer keeps the record valid after the MediaHold is gone. PauseAll pauses every wrapper
 * the game has running, and ResumeAll runs those again. A Run during the hold only marks the
 * graph, which then starts on release.
 */
#include "platform/media_hold.h"

#include <set>
#include <utility>

namespace pimbrook {

namespace {
class HeldGraph;
}

// Shared with the graphs, which may outlive the factory's hold.
struct MediaHold::Graphs {
  // True between PauseAll and ResumeAll; both functions check it first, so a repeated call does
  // nothing.
  bool holding = false;
  // Raw pointers stay valid because each HeldGraph erases itself in its destructor.
  std::set<HeldGraph*> live;
};

namespace {

class HeldGraph : public MediaGraph {
 public:
  HeldGraph(std::unique_ptr<MediaGraph> inner, std::shared_ptr<MediaHold::Graphs> graphs)
      : inner_(std::move(inner)), graphs_(std::move(graphs)) {
    graphs_->live.insert(this);
  }
  ~HeldGraph() override { graphs_->live.erase(this); }
  HeldGraph(const HeldGraph&) = delete;
  HeldGraph& operator=(const HeldGraph&) = delete;

  // Only a graph the game has running is paused, so a graph the game paused or stopped is left
  // alone and not started by Release.
  void Hold() {
    if (running_) inner_->Pause();
  }
  void Release() {
    if (running_) inner_->Run();
  }

  bool RenderFile(const std::string& path, std::string* error) override {
    // A freshly rendered file starts out not running.
    running_ = false;
    return inner_->RenderFile(path, error);
  }
  void Run() override {
    running_ = true;
    // During a hold only the intent is recorded; Release starts the inner graph when the hold
    // ends.
    if (!graphs_->holding) inner_->Run();
  }
  void Pause() override {
    running_ = false;
    // Pause and Stop pass through even during a hold and clear running_, so ResumeAll leaves the
    // graph halted.
    inner_->Pause();
  }
  void Stop() override {
    running_ = false;
    inner_->Stop();
  }
  double Duration() override { return inner_->Duration(); }
  double Position() override { return inner_->Position(); }
  void SetPosition(double seconds) override { inner_->SetPosition(seconds); }
  double Rate() override { return inner_->Rate(); }
  void SetRate(double rate) override { inner_->SetRate(rate); }
  long Volume() override { return inner_->Volume(); }
  void SetVolume(long volume) override { inner_->SetVolume(volume); }
  long Balance() override { return inner_->Balance(); }
  void SetBalance(long balance) override { inner_->SetBalance(balance); }
  // A held graph is paused, so it has not completed.
  bool WaitForCompletion(int timeoutMs) override { return inner_->WaitForCompletion(timeoutMs); }

 private:
  std::unique_ptr<MediaGraph> inner_;
  std::shared_ptr<MediaHold::Graphs> graphs_;
  bool running_ = false;  // what the game last asked for
};

}  // namespace

MediaHold::MediaHold() : graphs_(std::make_shared<Graphs>()) {}

MediaHold::~MediaHold() = default;

std::unique_ptr<MediaGraph> MediaHold::Track(std::unique_ptr<MediaGraph> graph) {
  return std::make_unique<HeldGraph>(std::move(graph), graphs_);
}

void MediaHold::PauseAll() {
  if (graphs_->holding) return;
  graphs_->holding = true;
  for (HeldGraph* graph : graphs_->live) graph->Hold();
}

void MediaHold::ResumeAll() {
  if (!graphs_->holding) return;
  graphs_->holding = false;
  for (HeldGraph* graph : graphs_->live) graph->Release();
}

bool MediaHold::Holding() const { return graphs_->holding; }

}  // namespace pimbrook
