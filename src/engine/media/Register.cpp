/*
 * Registers the media components and teaches Resources to turn a text such as `sounds/click` into
 * an AudioClip named after its file.
 */
#include "engine/media/Register.h"

#include "engine/core/Resources.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"

namespace mavu {

void registerMedia() {
    registerClasses<AudioSource, AudioListener, VideoPlayer>();
    Resources::setLoader<AudioClip>([](const Data& source, const ReadContext&) -> Ref<Entity> {
        const auto path = Resources::locate(source.asText(), {".wav"});
        // A text that leads to no file gives null, whereas a file that is no WAV makes fromWav()
        // throw.
        if (!path) return nullptr;
        auto clip = AudioClip::fromWav(Files::readBytes(*path));
        clip->setName(Path::stem(*path));
        return clip;
    });
}

}  // namespace mavu
