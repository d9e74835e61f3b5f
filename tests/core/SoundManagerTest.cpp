/*
 * Drives one sound player through its music, one-shot and mute calls and judges it by the names
 * and errors that the fixture has heard. The player comes from AddPlayer, with one sound and two
 * music entries, and the current settings decide what is audible. A name is looked up in the list
 * that belongs to the call, so a music name is no sound.
 */
#include "core/sound/SoundManager.h"

#include "core/DataManager.h"
#include "support/EngineTest.h"

using namespace core;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Sounds = EngineTest;

Sound Entry(const std::string& name, bool isMusic) {
    const auto kind = isMusic ? AudioClip::Kind::Music : AudioClip::Kind::Sound;
    return {.Name = name,
            .Clip = AudioClip::FromSamples(name, std::vector<std::int16_t>(44100), {}, kind),
            .Loop = isMusic};
}

Ref<SoundManager> AddPlayer() {
    // Created inactive so that both lists are filled before activation, when the player first gets
    // to see them.
    const Ref<SoundManager> player = SceneObject::CreateInactive("SoundManager").Add<SoundManager>();
    player->sounds = {Entry("Combo", false)};
    player->musics = {Entry("MergeBG", true), Entry("GarageBG", true)};
    player->Object().SetActive(true);
    return player;
}

TEST_F(Sounds, MusicReplacesMusicAndTheFirstPlayerStays) {
    const Ref<SoundManager> player = AddPlayer();
    player->PlayBG("GarageBG");
    player->PlayBG("MergeBG");
    // Four requests give three starts, so one of the repeated calls for MergeBG must not begin it
    // again.
    player->PlayLoop("MergeBG");
    player->PlayBG("MergeBG");
    EXPECT_THAT(heard.TakeNames("music"), ElementsAre("GarageBG", "MergeBG", "MergeBG"));
    EXPECT_FALSE(player->musics[1].source->IsPlaying());

    const Ref<SoundManager> second = AddPlayer();
    Step();
    // The reference turns false after a step because the second player has removed itself, while
    // the first keeps its music.
    EXPECT_FALSE(second);
    EXPECT_EQ(SoundManager::Instance->activebg, "MergeBG");
}

TEST_F(Sounds, OneShotsOverlapAndKeepTheirPitch) {
    const Ref<SoundManager> player = AddPlayer();
    player->PlayOneShot("Combo", 1.5f);
    player->PlayOneShot("Combo");
    player->Play("Combo");
    player->PlayOneShot("MergeBG");
    EXPECT_THAT(heard.TakeNames("sound"), ElementsAre("Combo", "Combo"));
    // The pitch of the first one-shot is still there after a second call that names none.
    EXPECT_EQ(player->sounds[0].source->pitch, 1.5f);
    EXPECT_THAT(heard.TakeErrors(), ElementsAre("Sound not found : MergeBG"));
}

TEST_F(Sounds, TheSettingsMuteWithoutStopping) {
    CurrentSettings().isMusicActive = false;
    const Ref<SoundManager> player = AddPlayer();
    player->PlayBG("MergeBG");
    Step();
    EXPECT_THAT(heard.TakeNames("music"), IsEmpty());

    // Music goes on and sound goes off. MergeBG is now heard without another PlayBG, since muting
    // had not stopped it.
    player->SwitchMusics();
    player->SwitchAllSounds();
    player->PlayOneShot("Combo");
    Step();
    EXPECT_THAT(heard.TakeNames("music"), ElementsAre("MergeBG"));
    EXPECT_THAT(heard.TakeNames("sound"), IsEmpty());
    EXPECT_TRUE(CurrentSettings().isMusicActive && !CurrentSettings().isSoundActive);
}

}  // namespace
