// SDL_mixer back end: one mixer channel per playing voice, clips decoded into chunks at load.
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/log.h"

namespace {

// Voices given out are numbers from Audio::MakeVoice, not bare mixer channels. voices_ keeps the
// number last given for each channel, and Owned turns a voice back into its channel only while the
// two still match, so calls with an outdated number do nothing.
class SdlAudioBackend : public IAudioBackend {
  public:
    explicit SdlAudioBackend(bool ownsSubsystem) : ownsSubsystem_(ownsSubsystem) {
        Mix_AllocateChannels(kChannels);
        voices_.fill(-1);
        paused_.fill(false);
    }
    ~SdlAudioBackend() override {
        // Chunks are freed while the mixer is still open, and the audio subsystem goes down last,
        // only if it was started for this back end.
        UnloadAll();
        Mix_CloseAudio();
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int LoadClip(const std::string& path, float& length, std::string& error) override {
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        if (!file) {
            error = "cannot open file";
            return -1;
        }
        // The 1 makes the mixer close the file itself, on failure too, so neither path below
        // closes it.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 1);
        if (!chunk) {
            error = Mix_GetError();
            return -1;
        }
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        // The mixer converts clips to the output format while loading, so the length follows from
        // the output's spec: 16-bit stereo at 44100 Hz has 16 / 8 * 2 = 4 bytes per frame, and a
        // chunk of 176400 bytes lasts 1 second.
        const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
        length =
            frequency > 0 && bytesPerFrame > 0 ? float(chunk->alen) / float(frequency * bytesPerFrame) : 0;
        chunks_.push_back(chunk);
        return static_cast<int>(chunks_.size()) - 1;
    }

    void UnloadAll() override {
        // Channels are halted before their samples are freed. Clip ids are indexes into chunks_
        // and start again at 0 afterwards, so earlier ids must not be used.
        Mix_HaltChannel(-1);
        for (Mix_Chunk* c : chunks_) Mix_FreeChunk(c);
        chunks_.clear();
        voices_.fill(-1);
        paused_.fill(false);
    }

    int Play(const AudioClip& clip, float volume, bool loop) override {
        if (clip.backendId < 0 || clip.backendId >= static_cast<int>(chunks_.size())) return -1;
        const int ch = Mix_PlayChannel(-1, chunks_[clip.backendId], loop ? -1 : 0);
        if (ch < 0 || ch >= kChannels) {
            if (!reportedFull_) LogWarning("audio: every channel is busy; a sound was dropped");
            reportedFull_ = true;
            return -1;
        }
        Mix_Volume(ch, ToMixer(volume));
        if (allPaused_) Mix_Pause(ch);
        paused_[ch] = false;
        voices_[ch] = Audio::MakeVoice(ch);
        return voices_[ch];
    }

    void Stop(int voice) override {
        const int ch = Owned(voice);
        if (ch < 0) return;
        Mix_HaltChannel(ch);
        voices_[ch] = -1;
        paused_[ch] = false;
    }

    void SetPaused(int voice, bool paused) override {
        const int ch = Owned(voice);
        if (ch < 0) return;
        // The voice's own pause is recorded even while the whole output is paused, so
        // SetAllPaused(false) knows which channels to leave held.
        paused_[ch] = paused;
        if (paused) {
            Mix_Pause(ch);
        } else if (!allPaused_) {
            Mix_Resume(ch);
        }
    }

    void SetVolume(int voice, float volume) override {
        const int ch = Owned(voice);
        if (ch >= 0) Mix_Volume(ch, ToMixer(volume));
    }

    bool IsPlaying(int voice) const override {
        const int ch = Owned(voice);
        // Mix_Playing also counts paused channels, hence the paused_ test. allPaused_ is not
        // tested, so voices held by a whole-output pause still count as playing.
        return ch >= 0 && !paused_[ch] && Mix_Playing(ch);
    }

    void SetAllPaused(bool paused) override {
        allPaused_ = paused;
        for (int ch = 0; ch < kChannels; ++ch) {
            if (voices_[ch] < 0) continue;
            if (paused) {
                Mix_Pause(ch);
            } else if (!paused_[ch]) {
                Mix_Resume(ch);  // a source paused on its own stays paused
            }
        }
    }

    const char* name() const override { return "SDL_mixer"; }

  private:
    static int ToMixer(float volume) {
        const float v = volume < 0 ? 0 : volume > 1 ? 1 : volume;
        // Adding 0.5 rounds to the nearest step: with a maximum of 128, 0.7 gives 89.6 + 0.5 =
        // 90.1, so 90.
        return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
    }
    int Owned(int voice) const {
        if (voice < 0) return -1;
        const int ch = Audio::ChannelOf(voice);
        return ch < kChannels && voices_[ch] == voice ? ch : -1;
    }

    std::vector<Mix_Chunk*> chunks_;
    std::array<int, kChannels> voices_{};
    std::array<bool, kChannels> paused_{};
    bool allPaused_ = false;
    bool reportedFull_ = false;
    bool ownsSubsystem_;
};

}  // namespace

namespace Audio {

// Either failure installs the null back end, so audio calls still have somewhere to go; false
// tells the caller that the output is silent.
bool InstallSdlBackend() {
    bool ownsSubsystem = false;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            LogWarning("audio: no audio device ({}); running silent", SDL_GetError());
            InstallNullBackend();
            return false;
        }
        ownsSubsystem = true;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        LogWarning("audio: cannot open audio output ({}); running silent", Mix_GetError());
        if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        InstallNullBackend();
        return false;
    }
    Install(std::make_unique<SdlAudioBackend>(ownsSubsystem));
    return true;
}

}  // namespace Audio
