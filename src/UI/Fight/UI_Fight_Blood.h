#pragma once
#include "UI/UIBase.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kestrola::Vexo::Logic::Fight {
class FightData;
}
namespace Kestrola::Vexo::Toolkit {
class Graph;
class Image;
class TextField;
} // namespace Kestrola::Vexo::Toolkit
namespace Kestrola::Vexo::UI {
class UIPlaneInfo;
}

namespace Kestrola::Vexo::UI::Fight {

class UI_Fight_ShedEffect;

// One side's blood bar over a battle's land: the current blood, a trailing bar that slides
// down after each hit, the figures, and a damage number for every hit (one a frame).
class UI_Fight_Blood final : public UIBase {
public:
    UI_Fight_Blood(Toolkit::ObjectPtr root, bool isSelf);

    void RefreshItem(const std::shared_ptr<Logic::Fight::FightData>& fight);
    void OnUpdate() override;
    void OnShedBloodEvent(int32_t value);
    void OnRespawBloodEffect(UI_Fight_ShedEffect* item);
    void OnHide() override;

    float Max() const { return m_Max; }
    float CurValue() const { return m_CurValue; }
    float HighFill() const { return m_HighFill; }
    float CurFill() const;
    float RemainingTime() const { return m_nTime; }
    bool IsEffect() const { return m_IsEffect; }
    size_t EffectsShown() const { return m_DicBloodUI.size(); }
    const std::shared_ptr<Logic::Fight::FightData>& CurFightData() const { return m_CurFightData; }
    std::string BloodText() const;

    static constexpr float m_Duration = 0.2f;
    static constexpr std::array<int32_t, 4> m_PosRandom{0, 20, 40, 65};

private:
    void SetHighFill(float fill);
    void ShowBlood();

    std::shared_ptr<Toolkit::Image> m_HighImg;
    std::shared_ptr<Toolkit::Image> m_CurValueImg;
    std::shared_ptr<Toolkit::TextField> m_TextBlood;
    std::shared_ptr<Toolkit::Graph> m_ShedHolder;
    std::vector<std::pair<UI_Fight_ShedEffect*, std::shared_ptr<UIPlaneInfo>>> m_DicBloodUI;
    bool m_IsSelf;
    float m_Max = 0;
    float m_CurValue = 0;
    float m_HighFill = 0;
    bool m_IsEffect = false;
    float m_nTime = 0;
    float m_nSpeed = 0;
    std::shared_ptr<Logic::Fight::FightData> m_CurFightData;
    int32_t m_CurShedNum = 0;
    int64_t m_LastNs = -1; // the clock at the previous frame
    std::array<std::string, 2> m_BloodTipsArray;
};

} // namespace Kestrola::Vexo::UI::Fight
