// The game's own sounds, synthesised at start (no recordings): the sword swish of the boss tap and the
// background music loop. 注册() puts them in the engine's SoundBank under the clip names below, which
// the scene's AudioSources name; 后台注册() does the same without making the first frame wait for the
// music. Headless runs make no sound and register neither.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string_view>

#include "engine/media/SoundBank.h"

namespace engine {
class Engine;
}

namespace 声音 {

/// Clip name of the sword swish played on a boss tap (about a quarter second, mono).
inline constexpr std::string_view 挥剑 = "swish";
/// Clip name of the background music: a 12-second stereo loop whose end runs straight into its start.
inline constexpr std::string_view 背景音乐 = "bgm";
/// The main scene's top-level object whose AudioSource plays the music.
inline constexpr const char* 音乐对象 = "背景音乐";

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
/// Registers the swish now and synthesises the music (most of the work) on a thread of its own; the
/// finished loop is registered on the main thread through the engine's task queue, and `就绪` runs there
/// right after (to start the sources that asked for it while it was missing). The future is ready once
/// the thread is done: keep it until the engine goes.
std::future<void> 后台注册(engine::Engine& 引擎, std::function<void()> 就绪);
/// Starts the active scene's music (the AudioSource on 音乐对象, if it plays on waking) on the current
/// device, unless it plays there already: after the music was registered late, or after the sound output
/// replaced the silent device the music had begun on.
void 放音乐(engine::Engine& 引擎);

}  // namespace 声音
