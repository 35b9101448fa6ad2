/*
 * Implements the sound player over a single MediaGraph taken from the platform's media factory.
 * Initialize builds a new graph only for a file name that differs, ignoring case, from the one it
 * last stored. Every other method does nothing, or returns 0, while there is no graph. The setters
 * clamp their input to the graph's ranges before passing it on.
 */
#include "sound/dshow_obj.h"

#include <algorithm>

#include "platform/dialogs.h"
#include "platform/services.h"
#include "program/program_state.h"
#include "util/content_errors.h"
#include "util/paths.h"
#include "util/text.h"

namespace pimbrook {

namespace {

constexpr double kSlowestRate = 0.1;

void ShowFailure(const std::string& description) {
  if (Dialogs* dialogs = Platform().dialogs) dialogs->ShowMessage(description, DShowObj::kErrorTitle);
}

}  // namespace

void DShowObj::Initialize(const std::string& fileName) {
  // The name is stored even when building the graph fails, so a second call with the same file
  // returns here without retrying or reporting the failure again.
  if (EqualsNoCase(fileName, m_strFileName)) return;
  Remove();
  if (MediaGraphFactory* media = Platform().media) m_objGraph = media->Create();
  if (!m_objGraph) {
    ShowFailure("No sound player is available");
  } else {
    std::string error;
    if (!m_objGraph->RenderFile(ResolvePath(fileName).string(), &error)) {
      if (error.empty()) error = "Cannot play " + fileName;
      ReportContentError(ProgramRelativePath(fileName, g_strAppPath), 0, error);
      ShowFailure(error);
    }
  }
  m_strFileName = fileName;
  // Each newly built graph starts at normal speed.
  if (m_objGraph) m_objGraph->SetRate(1.0);
}

void DShowObj::Play() {
  if (!m_objGraph) return;
  m_objGraph->SetPosition(0.0);
  m_objGraph->Run();
}

void DShowObj::Pause() {
  if (m_objGraph) m_objGraph->Pause();
}

void DShowObj::StopSound() {
  if (!m_objGraph) return;
  m_objGraph->Stop();
  m_objGraph->SetPosition(0.0);
}

void DShowObj::SeekSound(double amount) {
  // Example: at 5 seconds, an amount of -8 asks for -3, which SetPosition raises to 0.
  if (m_objGraph) SetPosition(m_objGraph->Position() + amount);
}

long DShowObj::GetVolume() { return m_objGraph ? m_objGraph->Volume() : 0; }

void DShowObj::SetVolume(long newVolume) {
  if (m_objGraph)
    m_objGraph->SetVolume(std::clamp(newVolume, MediaGraph::kSilentVolume, MediaGraph::kFullVolume));
}

long DShowObj::GetBalance() { return m_objGraph ? m_objGraph->Balance() : 0; }

void DShowObj::SetBalance(long newBalance) {
  if (m_objGraph)
    m_objGraph->SetBalance(std::clamp(newBalance, MediaGraph::kLeftBalance, MediaGraph::kRightBalance));
}

double DShowObj::GetRate() { return m_objGraph ? m_objGraph->Rate() : 0.0; }

void DShowObj::SetRate(double newRate) {
  if (!m_objGraph) return;
  // Also catches NaN, which compares false to everything.
  m_objGraph->SetRate(newRate > 0.0 ? newRate : kSlowestRate);
}

double DShowObj::GetDuration() { return m_objGraph ? m_objGraph->Duration() : 0.0; }

double DShowObj::GetPosition() { return m_objGraph ? m_objGraph->Position() : 0.0; }

void DShowObj::SetPosition(double newPosition) {
  if (!m_objGraph) return;
  // A negative duration counts as 0, which then clamps every position to 0.
  const double duration = std::max(0.0, m_objGraph->Duration());
  // NaN goes to the start.
  m_objGraph->SetPosition(newPosition >= 0.0 ? std::min(newPosition, duration) : 0.0);
}

bool DShowObj::StillPlaying(int msTimeout) {
  if (!m_objGraph) return false;
  // A negative timeout is passed as 0. WaitForCompletion returning true means the graph has
  // finished, which is why the result is negated.
  return !m_objGraph->WaitForCompletion(std::max(0, msTimeout));
}

void DShowObj::Remove() {
  if (!m_objGraph) return;
  m_objGraph->Stop();
  m_objGraph.reset();
}

}  // namespace pimbrook
