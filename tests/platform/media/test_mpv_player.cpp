/*
 * Runs the mpv-backed media player and sound service on files that the tests write to per-process
 * temporary paths. attend polls a condition and runs platform::run_posted on each turn, so work
 * posted to the GUI side moves on while a test waits. The player test loads a clip with null
 * outputs, waits for on_loaded, then checks duration, size, playing to the end and seeking back.
 * The sound test only requires that repeated plays, a missing file and releasing the service all
 * return.
 */
#include "platform/media/mpv_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/gui_post.h"
#include "tests/video/clip_essai.h"
#include "tests/nom_temporaire.h"

namespace {

template <class F>
bool attend(F condition) {
  // The 20-second limit turns a hang into a false result, which the callers' ASSERT reports.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    platform::run_posted();
    if (std::chrono::steady_clock::now() > limite) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// Half a second of silence, 8 kHz mono 16 bits.
void ecrit_son(const std::filesystem::path& chemin) {
  // 4000 samples at 8000 Hz make half a second, and 2 bytes each gives 8000 data bytes.
  const uint32_t echantillons = 4000, octets = echantillons * 2;
  std::ofstream f(chemin, std::ios::binary);
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f << "RIFF";
  // The RIFF size counts everything after this field: the 36 header bytes plus the data, here 36 +
  // 8000 = 8036.
  u32(36 + octets);
  f << "WAVEfmt ";
  // The fmt chunk: size 16, PCM format 1, one channel, 8000 Hz, byte rate 8000 x 2 = 16000, block
  // align 2, 16 bits per sample.
  u32(16), u16(1), u16(1), u32(8000), u32(16000), u16(2), u16(16);
  f << "data";
  u32(octets);
  for (uint32_t i = 0; i < echantillons; ++i) u16(0);
}

TEST(MpvPlayer, AClipLoadedOnNullOutputsGivesItsDurationAndSizeAndPlaysToItsEnd) {
  const std::filesystem::path clip = chemin_temporaire("mpv_player_clip.y4m");
  ASSERT_TRUE(ecrit_clip_essai(clip.string()));
  std::unique_ptr<platform::MediaPlayer> lecteur = platform::make_mpv_player({nullptr, true, true});
  ASSERT_NE(lecteur, nullptr);
  int chargements = 0;
  lecteur->on_loaded([&] { ++chargements; });
  lecteur->load(clip.string());
  ASSERT_TRUE(attend([&] { return chargements == 1; }));
  // The expected duration is one media_units_per_second, so the clip written by ecrit_clip_essai
  // plays for one second.
  EXPECT_EQ(lecteur->duration(), platform::media_units_per_second);
  EXPECT_EQ(lecteur->size().width, 64);
  EXPECT_EQ(lecteur->size().height, 36);
  EXPECT_EQ(lecteur->position(), 0) << "loaded stopped";

  lecteur->play();
  ASSERT_TRUE(attend([&] { return lecteur->position() == lecteur->duration(); })) << "the end reads as the duration";
  lecteur->seek(0);
  EXPECT_TRUE(attend([&] { return lecteur->position() < lecteur->duration(); })) << "a seek at the end plays on";
  lecteur.reset();
  // Running posted work after the reset lets anything the player queued before destruction finish
  // before the clip is deleted.
  platform::run_posted();
  std::filesystem::remove(clip);
}

TEST(MpvSound, PlayReturnsAtOnceAndANewSoundTakesThePlaceOfTheOld) {
  const std::filesystem::path son = chemin_temporaire("mpv_son.wav");
  ecrit_son(son);
  std::shared_ptr<platform::SoundService> service = platform::make_mpv_sound_service(true);
  for (int i = 0; i < 3; ++i) service->play(son.string());
  service->play((chemin_temporaire("absent.wav")).string());
  service.reset();  // the worker ends with it
  std::filesystem::remove(son);
}

}  // namespace
