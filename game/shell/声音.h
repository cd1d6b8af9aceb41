// The game's own sounds, synthesised at start (no recordings): the sword swish of the boss tap and the
// background music loop. 注册() puts them in the engine's SoundBank under the clip names below, which
// the scene's AudioSources name.
#pragma once

#include <memory>
#include <string_view>

#include "engine/media/SoundBank.h"

namespace 声音 {

/// Clip name of the sword swish played on a boss tap (about a quarter second, mono).
inline constexpr std::string_view 挥剑 = "swish";
/// Clip name of the background music: a 12-second stereo loop whose end runs straight into its start.
inline constexpr std::string_view 背景音乐 = "bgm";

/// Makes the swish: a noise burst through a band filter that sweeps up and back down, fading in and
/// out so that it starts and ends on silence. The same samples every time.
std::shared_ptr<const engine::SoundBank::Clip> 合成挥剑();
/// Makes the music: four bars of a pentatonic melody with echoes over a soft chord pad and bass. Notes
/// that ring past the end are folded onto the start, so the clip loops without a seam. The same
/// samples every time.
std::shared_ptr<const engine::SoundBank::Clip> 合成背景音乐();

/// Synthesises both sounds and registers them under 挥剑 and 背景音乐 (replacing earlier ones). Call once
/// at start, on the main thread, before the scene's sources play.
void 注册();

}  // namespace 声音
