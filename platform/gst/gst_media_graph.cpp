/*
 * Plays sound files through one GStreamer playbin per graph. RenderFile prerolls the file to
 * paused and reads its length, and Run, Pause and Stop switch the pipeline state. Completion comes
 * from end-of-stream or error messages on the pipeline's bus, and an end-of-stream counts only if
 * it belongs to the last seek. The factory initialises GStreamer once per process, probes once for
 * a real audio output, and tracks every graph it creates in its MediaHold for PauseAll and
 * ResumeAll.
 */
#include "platform/gst/gst_media_graph.h"

#include <gst/gst.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace pimbrook {

namespace {

// How long RenderFile waits for a file to preroll.
constexpr GstClockTime kPrerollTimeout = 10 * GST_SECOND;
// How long a seek waits for the new position to settle.
constexpr GstClockTime kSeekTimeout = 5 * GST_SECOND;
// playbin's GstPlayFlags: audio only, volume applied in software.
constexpr int kPlayFlagAudio = 1 << 1;
constexpr int kPlayFlagSoftVolume = 1 << 4;

void InitGstreamer() {
  // A function-local static runs gst_init exactly once, even with concurrent first callers.
  static const bool initialised = [] {
    gst_init(nullptr, nullptr);
    return true;
  }();
  (void)initialised;
}

bool IsFakeSink(GstElement* element) {
  GstElementFactory* factory = gst_element_get_factory(element);
  return factory && g_strcmp0(gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory)), "fakesink") == 0;
}

// autoaudiosink settles for a fake sink of its own when no output answers.
bool ProbeAudioOutput() {
  GstElement* sink = gst_element_factory_make("autoaudiosink", nullptr);
  if (!sink) return false;
  // Takes ownership of the floating reference, so the unref below frees the element.
  gst_object_ref_sink(sink);
  // A sink that cannot reach READY has no output. One that can is then searched for a fakesink
  // child.
  bool real = gst_element_set_state(sink, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE;
  if (real && GST_IS_BIN(sink)) {
    GstIterator* children = gst_bin_iterate_elements(GST_BIN(sink));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(children, &item) == GST_ITERATOR_OK) {
      if (IsFakeSink(GST_ELEMENT(g_value_get_object(&item)))) real = false;
      g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(children);
  }
  gst_element_set_state(sink, GST_STATE_NULL);
  gst_object_unref(sink);
  return real;
}

GstElement* MakeAudioSink() {
  // Without a real output, a synced fakesink still consumes sound in real time.
  if (GstMediaGraphFactory::HasAudioOutput()) return gst_element_factory_make("autoaudiosink", nullptr);
  GstElement* sink = gst_element_factory_make("fakesink", nullptr);
  if (sink) g_object_set(sink, "sync", TRUE, nullptr);
  return sink;
}

std::string TakeError(GstMessage* message) {
  GError* error = nullptr;
  gst_message_parse_error(message, &error, nullptr);
  std::string text = error && error->message ? error->message : "playback failed";
  if (error) g_error_free(error);
  return text;
}

class GstMediaGraph : public MediaGraph {
 public:
  GstMediaGraph();
  ~GstMediaGraph() override;
  GstMediaGraph(const GstMediaGraph&) = delete;
  GstMediaGraph& operator=(const GstMediaGraph&) = delete;

  bool RenderFile(const std::string& path, std::string* error) override;
  void Run() override;
  void Pause() override;
  void Stop() override;
  double Duration() override { return duration_; }
  double Position() override;
  void SetPosition(double seconds) override;
  double Rate() override { return rate_; }
  void SetRate(double rate) override;
  long Volume() override { return volume_; }
  void SetVolume(long volume) override;
  long Balance() override { return balance_; }
  void SetBalance(long balance) override;
  bool WaitForCompletion(int timeoutMs) override;

 private:
  enum class State { Stopped, Paused, Running };

  void Seek(double seconds);
  // Takes the end-of-stream and error messages that are waiting.
  void ReadBus();
  void Handle(GstMessage* message);
  // Completion is reported only while running. A running graph with no rendered file counts as
  // complete at once.
  bool Completed() const { return state_ == State::Running && (complete_ || !rendered_); }

  GstElement* playbin_ = nullptr;
  GstElement* panorama_ = nullptr;  // held by playbin_
  GstBus* bus_ = nullptr;
  bool rendered_ = false;
  State state_ = State::Stopped;
  bool complete_ = false;
  // End of stream counts only when it belongs to the last seek: one that
  // ended the earlier segment may still wait on the bus.
  guint32 seekSeqnum_ = GST_SEQNUM_INVALID;
  double duration_ = 0.0;
  double lastPosition_ = 0.0;
  double rate_ = 1.0;
  long volume_ = kFullVolume;
  long balance_ = 0;
};

GstMediaGraph::GstMediaGraph() {
  playbin_ = gst_element_factory_make("playbin", nullptr);
  // Without playbin the graph stays empty, and every RenderFile call fails.
  if (!playbin_) return;
  gst_object_ref_sink(playbin_);
  g_object_set(playbin_, "flags", kPlayFlagAudio | kPlayFlagSoftVolume, nullptr);
  if (GstElement* sink = MakeAudioSink()) g_object_set(playbin_, "audio-sink", sink, nullptr);
  panorama_ = gst_element_factory_make("audiopanorama", nullptr);
  if (panorama_) {
    // "simple" only turns down the far side, as a balance does.
    gst_util_set_object_arg(G_OBJECT(panorama_), "method", "simple");
    g_object_set(playbin_, "audio-filter", panorama_, nullptr);
  }
  bus_ = gst_element_get_bus(playbin_);
}

GstMediaGraph::~GstMediaGraph() {
  if (!playbin_) return;
  // The pipeline is brought down to NULL before the last unref, as GStreamer requires before an
  // element is freed.
  gst_element_set_state(playbin_, GST_STATE_NULL);
  if (bus_) gst_object_unref(bus_);
  gst_object_unref(playbin_);
}

bool GstMediaGraph::RenderFile(const std::string& path, std::string* error) {
  // Every failure leaves the pipeline in NULL with no duration and nothing rendered.
  auto fail = [&](std::string text) {
    if (playbin_) gst_element_set_state(playbin_, GST_STATE_NULL);
    rendered_ = false;
    duration_ = 0.0;
    if (error) *error = std::move(text);
    return false;
  };
  if (!playbin_) return fail("GStreamer has no playbin element");
  GError* uriError = nullptr;
  gchar* uri = gst_filename_to_uri(path.c_str(), &uriError);
  if (!uri) {
    std::string text = uriError ? uriError->message : "bad file name";
    if (uriError) g_error_free(uriError);
    return fail(text);
  }
  // The pipeline is dropped to NULL before the new uri is set on playbin.
  gst_element_set_state(playbin_, GST_STATE_NULL);
  g_object_set(playbin_, "uri", uri, nullptr);
  g_free(uri);

  // PAUSED prerolls the file. An asynchronous change is waited on for up to kPrerollTimeout.
  GstStateChangeReturn change = gst_element_set_state(playbin_, GST_STATE_PAUSED);
  if (change == GST_STATE_CHANGE_ASYNC)
    change = gst_element_get_state(playbin_, nullptr, nullptr, kPrerollTimeout);
  // An error posted during preroll wins over the state result and supplies the message.
  if (GstMessage* message = gst_bus_pop_filtered(bus_, GST_MESSAGE_ERROR)) {
    std::string text = TakeError(message);
    gst_message_unref(message);
    return fail(text);
  }
  if (change == GST_STATE_CHANGE_FAILURE) return fail("Cannot play " + path);
  // The state is still ASYNC here only when the wait timed out.
  if (change == GST_STATE_CHANGE_ASYNC) return fail("Timed out preparing " + path);

  gint64 duration = 0;
  // Nanoseconds become seconds, so 2,500,000,000 gives 2.5. An unknown or zero length gives 0.
  duration_ = gst_element_query_duration(playbin_, GST_FORMAT_TIME, &duration) && duration > 0
                  ? static_cast<double>(duration) / GST_SECOND
                  : 0.0;
  rendered_ = true;
  state_ = State::Stopped;
  complete_ = false;
  seekSeqnum_ = GST_SEQNUM_INVALID;
  lastPosition_ = 0.0;
  // The new pipeline gets the volume and balance stored earlier.
  SetVolume(volume_);
  SetBalance(balance_);
  return true;
}

void GstMediaGraph::Run() {
  // The state is recorded even with nothing rendered, which Completed relies on.
  if (rendered_) gst_element_set_state(playbin_, GST_STATE_PLAYING);
  state_ = State::Running;
}

void GstMediaGraph::Pause() {
  if (rendered_) gst_element_set_state(playbin_, GST_STATE_PAUSED);
  state_ = State::Paused;
}

void GstMediaGraph::Stop() {
  // Paused rather than torn down: the graph stays ready at its position.
  if (rendered_) gst_element_set_state(playbin_, GST_STATE_PAUSED);
  state_ = State::Stopped;
}

double GstMediaGraph::Position() {
  if (!rendered_) return 0.0;
  gint64 position = 0;
  // A failed query keeps the last known position. Reports never go past the known duration.
  if (gst_element_query_position(playbin_, GST_FORMAT_TIME, &position) && position >= 0) {
    lastPosition_ = static_cast<double>(position) / GST_SECOND;
    if (duration_ > 0.0) lastPosition_ = std::min(lastPosition_, duration_);
  }
  return lastPosition_;
}

void GstMediaGraph::SetPosition(double seconds) {
  if (!rendered_ || !std::isfinite(seconds)) return;
  // With an unknown duration of 0, every seek clamps to 0.
  Seek(std::clamp(seconds, 0.0, duration_));
}

void GstMediaGraph::SetRate(double rate) {
  // Rejects NaN (the negated test), zero, negative, infinite and unchanged rates.
  if (!(rate > 0.0) || !std::isfinite(rate) || rate == rate_) return;
  rate_ = rate;
  // A new rate takes effect only through a fresh seek from the current position.
  if (rendered_) Seek(Position());
}

void GstMediaGraph::Seek(double seconds) {
  // Messages waiting from before this seek are handled under the old sequence number, and
  // complete_ is cleared just after.
  ReadBus();
  GstEvent* seek = gst_event_new_seek(rate_, GST_FORMAT_TIME,
                                      static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                                      GST_SEEK_TYPE_SET, static_cast<gint64>(seconds * GST_SECOND),
                                      GST_SEEK_TYPE_NONE, static_cast<gint64>(GST_CLOCK_TIME_NONE));
  seekSeqnum_ = gst_event_get_seqnum(seek);
  complete_ = false;
  // The target is stored so that Position returns it even if the next query fails.
  lastPosition_ = seconds;
  // Wait until the new position holds, so that it reads back at once.
  if (gst_element_send_event(playbin_, seek)) gst_element_get_state(playbin_, nullptr, nullptr, kSeekTimeout);
}

void GstMediaGraph::SetVolume(long volume) {
  volume_ = volume;
  if (playbin_)
    g_object_set(playbin_, "volume", std::pow(10.0, static_cast<double>(volume) / 2000.0), nullptr);
}

void GstMediaGraph::SetBalance(long balance) {
  balance_ = balance;
  if (!panorama_) return;
  g_object_set(panorama_, "panorama", static_cast<gfloat>(BalanceToPanorama(balance)), nullptr);
}

void GstMediaGraph::Handle(GstMessage* message) {
  if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
    complete_ = true;  // a failed playback is over
  } else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS) {
    // An end of stream counts when no seek has happened yet or when it carries the last seek's
    // sequence number.
    if (seekSeqnum_ == GST_SEQNUM_INVALID || gst_message_get_seqnum(message) == seekSeqnum_) complete_ = true;
  }
  // Handle owns the message and releases it.
  gst_message_unref(message);
}

void GstMediaGraph::ReadBus() {
  if (!bus_) return;
  // Drains without blocking.
  while (GstMessage* message =
             gst_bus_pop_filtered(bus_, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR)))
    Handle(message);
}

bool GstMediaGraph::WaitForCompletion(int timeoutMs) {
  if (!rendered_) return Completed();
  ReadBus();
  // The deadline is in microseconds. A negative timeout waits no time at all.
  const gint64 deadline = g_get_monotonic_time() + static_cast<gint64>(std::max(0, timeoutMs)) * 1000;
  while (!Completed()) {
    const gint64 remaining = deadline - g_get_monotonic_time();
    if (remaining <= 0) break;
    GstMessage* message =
        gst_bus_timed_pop_filtered(bus_, static_cast<GstClockTime>(remaining) * GST_USECOND,
                                   static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    // Timed out with nothing on the bus.
    if (!message) break;
    Handle(message);
  }
  return Completed();
}

}  // namespace

// For example, -600 gives 10^-0.3, about 0.501.
double VolumeToGain(long volume) { return std::pow(10.0, static_cast<double>(volume) / 2000.0); }

double BalanceToPanorama(long balance) {
  // "simple" leaves the near channel alone and scales the far one by 1 - |p|.
  const double farGain = VolumeToGain(-std::abs(balance));
  // Balance 2000 gives far gain 0.1 and panorama 0.9, which turns the left side down. Balance
  // -2000 gives -0.9. Balance 0 gives 0.
  return std::copysign(1.0 - farGain, static_cast<double>(balance));
}

GstMediaGraphFactory::GstMediaGraphFactory() { InitGstreamer(); }

bool GstMediaGraphFactory::HasAudioOutput() {
  InitGstreamer();
  // The probe runs only on the first call.
  static const bool available = ProbeAudioOutput();
  return available;
}

std::unique_ptr<MediaGraph> GstMediaGraphFactory::Create() {
  return hold_.Track(std::make_unique<GstMediaGraph>());
}

void GstMediaGraphFactory::PauseAll() { hold_.PauseAll(); }

void GstMediaGraphFactory::ResumeAll() { hold_.ResumeAll(); }

}  // namespace pimbrook
