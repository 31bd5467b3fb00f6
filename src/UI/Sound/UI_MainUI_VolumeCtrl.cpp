/*
 * Connects the volume control's buttons to whichever GameSound is current and shows its settings.
 * Clicks change the settings only through GameSound, whose listeners then bring Refresh back here,
 * so keys and buttons update the display by the same path.
 */
#include "UI/Sound/UI_MainUI_VolumeCtrl.h"

#include "Data/Setting/UserSettings.h"
#include "Toolkit/Packages.h"
#include "UI/Sound/GameSound.h"
#include "UI/UIPkgNames.h"

#include <fmt/core.h>

namespace Kestrola::Vexo::UI::Sound {

namespace {

// The click looks up the current GameSound each time instead of keeping a pointer, so the button
// goes on working when one GameSound ends and another starts. A missing button is skipped.
void BindStep(const std::shared_ptr<Toolkit::Component>& control, const char* name, int delta)
{
    auto button = control->GetChildAs<Toolkit::Button>(name);
    if (!button)
        return;
    button->SetMode(Toolkit::ButtonMode::Common);
    button->OnClick([delta](Toolkit::Event&) {
        if (GameSound* sound = GameSound::Current())
            sound->ChangeVolume(delta);
    });
}

} // namespace

UI_MainUI_VolumeCtrl::~UI_MainUI_VolumeCtrl()
{
    // 0 means Bind never registered a listener. A registered one captures this object and must go
    // with it.
    if (m_Listener)
        GameSound::RemoveListener(m_Listener);
}

void UI_MainUI_VolumeCtrl::Bind(const std::shared_ptr<Toolkit::Component>& control)
{
    if (!control)
        return;
    if ((m_MuteBtn = control->GetChildAs<Toolkit::Button>("muteBtn"))) {
        m_MuteBtn->SetMode(Toolkit::ButtonMode::Common);
        m_MuteBtn->OnClick([](Toolkit::Event&) {
            if (GameSound* sound = GameSound::Current())
                sound->ToggleMute();
        });
    }
    BindStep(control, "minusBtn", -GameSound::VolumeStep);
    BindStep(control, "plusBtn", GameSound::VolumeStep);
    m_Value = control->GetChildAs<Toolkit::TextField>("value");
    // Binding again swaps the buttons and the text but keeps the one listener, which reads the
    // members afresh on each call.
    if (!m_Listener)
        m_Listener = GameSound::AddListener([this] { Refresh(); });
    Refresh();
}

void UI_MainUI_VolumeCtrl::Refresh()
{
    // With nothing playing it shows what a game would start with.
    const GameSound* sound = GameSound::Current();
    // A copy, because one of the two choices is a temporary made on the spot.
    const Data::Setting::UserSettings settings = sound ? sound->Settings() : Data::Setting::UserSettings{};
    if (m_MuteBtn) {
        m_MuteBtn->SetSelected(settings.Muted());
        m_MuteBtn->SetIcon(Toolkit::Packages::GetItemUrl(UIPkgNames::PKG_GAMING, settings.Muted() ? "muteIcon" : "soundIcon"));
    }
    // At volume 70 the text is "70%", or the word for mute while muted, so the level is hidden but
    // not lost.
    if (m_Value)
        m_Value->SetText(settings.Muted() ? "静音" : fmt::format("{}%", settings.Volume()));
}

} // namespace Kestrola::Vexo::UI::Sound
