/*
 * Turns named calls into audio requests: music calls swap two loops, effect calls play a clip
 * once. The clip names are fields of the live instance, so the static calls fetch it first and
 * give up without one. The mute flag lives in a per-run slot instead, and can be read or set with
 * no manager present. It gates effects only; the loops ignore it.
 */
#include "foundation/sound/sound_manager.h"

#include <algorithm>

#include "engine/device.h"
#include "engine/draw/content.h"
#include "foundation/settings/player_prefs.h"
#include "foundation/settings/pref_keys.h"

namespace mirelune {
namespace {

constexpr float StarCollectVolume = 2;
constexpr float ProgressStarVolume = 3;

// Starts off, so effects are audible until OnStart has read the stored flag.
struct Quiet {
  bool on = false;
};

std::string FileOf(const std::string& clip) { return Content::Current().FilePath(clip); }

}  // namespace

bool SoundManager::IsQuiet() { return PerRun<Quiet>().on; }
// Changes the running state only; the stored setting is not written here, and the next OnStart
// reads that again.
void SoundManager::SetQuiet(bool quiet) { PerRun<Quiet>().on = quiet; }

void SoundManager::OnStart() { SetQuiet(CPlayerPrefs::GetBool(PrefKeys::IS_QUIET_SOUND, false)); }

// Compares resolved file paths, as that is what the speakers report. If the wanted loop is already
// playing it is left alone, so a repeated call does not restart the music.
void SoundManager::SwitchLoop(const std::string& wanted, const std::string& other) {
  if (!Instance() || wanted.empty()) return;
  Audio& audio = Speakers();
  const std::string wantedFile = FileOf(wanted);
  if (!other.empty() && audio.Loop() == FileOf(other)) audio.StopLoop();
  if (audio.Loop() != wantedFile) audio.PlayLoop(wantedFile);
}

// Stops the loop only if it is this one, so a late stop for the home music cannot silence the
// level music.
void SoundManager::StopLoop(const std::string& source) {
  if (!Instance() || source.empty()) return;
  if (Speakers().Loop() == FileOf(source)) Speakers().StopLoop();
}

void SoundManager::PlayHomeMusic() {
  if (const SoundManager* sound = Instance()) SwitchLoop(sound->homeBGM, sound->levelBGM);
}
void SoundManager::PlayLevelMusic() {
  if (const SoundManager* sound = Instance()) SwitchLoop(sound->levelBGM, sound->homeBGM);
}
void SoundManager::StopHomeMusic() {
  if (const SoundManager* sound = Instance()) StopLoop(sound->homeBGM);
}
void SoundManager::StopLevelMusic() {
  if (const SoundManager* sound = Instance()) StopLoop(sound->levelBGM);
}

// Takes a pointer to a member, so that the clip is looked up on the instance only after the null
// check.
void SoundManager::PlayEffect(const std::string SoundManager::*clip, float volume) {
  const SoundManager* sound = Instance();
  if (!sound || IsQuiet() || (sound->*clip).empty()) return;
  Speakers().PlayOnce(FileOf(sound->*clip), volume);
}

// Needs no instance check of its own: WinStar and ProStar pass in a list that belongs to a live
// one.
void SoundManager::PlayFrom(const std::vector<std::string>& clips, int idx, float volume) {
  if (IsQuiet() || clips.empty()) return;
  const int last = static_cast<int>(clips.size()) - 1;
  // With three clips, index 5 plays clip 2 and index -1 plays clip 0.
  Speakers().PlayOnce(FileOf(clips[std::clamp(idx, 0, last)]), volume);
}

void SoundManager::ClickSound() { PlayEffect(&SoundManager::clickClip); }
void SoundManager::HintSound() { PlayEffect(&SoundManager::hintClip); }
void SoundManager::RightSound() { PlayEffect(&SoundManager::rightClip); }
void SoundManager::WrongSound() { PlayEffect(&SoundManager::wrongClip); }
void SoundManager::FailSound() { PlayEffect(&SoundManager::failClip); }
void SoundManager::WinSound() { PlayEffect(&SoundManager::winClip); }
void SoundManager::CountDownSound() { PlayEffect(&SoundManager::countDownClip); }
void SoundManager::SpinSound() { PlayEffect(&SoundManager::spinClip); }
void SoundManager::SpinFinishSound() { PlayEffect(&SoundManager::spinFinishClip); }
void SoundManager::CollectStar() { PlayEffect(&SoundManager::starCollect, StarCollectVolume); }
void SoundManager::ConsumeHeart() { PlayEffect(&SoundManager::consumeHeart); }
void SoundManager::ConsumeHeartDrop() { PlayEffect(&SoundManager::consumeHeartDrop); }

void SoundManager::WinStar(int idx) {
  if (const SoundManager* sound = Instance()) PlayFrom(sound->stars, idx, 1);
}

void SoundManager::ProStar(int idx) {
  if (const SoundManager* sound = Instance()) {
    PlayFrom(sound->progressStars, idx, ProgressStarVolume);
  }
}

}  // namespace mirelune
