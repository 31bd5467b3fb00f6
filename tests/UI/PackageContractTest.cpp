/*
 * Checks the UI packages and data files against the names the game's screens rely on, so that a
 * renamed or missing item fails in a test instead of on screen. A table of bindings is walked by
 * one test, which builds each component afresh and asks whether the named child, controller,
 * transition or image is there with the expected type; several other tests feed the same check
 * with names made from the JSON tables. Tests on the shared fixture start with the four project
 * packages added. The remaining tests stand alone: one loads the built pack through the loader,
 * one reads the text table, and one compares the generated land fragment with its source.
 */
#include "Support/ProjectPackages.h"
#include "Support/UIScope.h"
#include "Support/WholeGame.h"
#include "Support/StageScope.h"
#include "Toolkit/Button.h"
#include "Toolkit/Controller.h"
#include "Toolkit/Graph.h"
#include "Toolkit/Group.h"
#include "Toolkit/Image.h"
#include "Toolkit/LineMesh.h"
#include "Toolkit/List.h"
#include "Toolkit/Loader.h"
#include "Toolkit/Package.h"
#include "Toolkit/PackageDef.h"
#include "Toolkit/Packages.h"
#include "Toolkit/ProgressBar.h"
#include "Toolkit/TextField.h"
#include "UI/UIPackages.h"
#include "UI/Land/ChartItems.h"
#include "UI/UIPkgNames.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::Toolkit;

namespace {

// Selects the question Check asks. Controller, Transition and DefaultItem read the row's detail;
// the other kinds look only at the object's type, or at the image lookup when an image row has no
// path. A new enumerator needs its own case in Check, because a kind without one would fall out of
// the switch and count as a pass.
enum class Kind { Component, Button, Text, List, Graph, Loader, Controller, Transition, DefaultItem, Image, Line, ProgressBar, Group };

// One name a screen binds. path is a child path inside the component (empty: the
// component itself); detail is the controller or transition name, or a list's item.
struct Bind {
    // The fields are plain pointers that own nothing. Rows of the table point at string literals,
    // and tests that build a Bind on the fly pass c_str() of strings that stay alive until Check
    // returns.
    const char* package;
    const char* component; // the image's name for Kind::Image
    // Dots separate the levels, so "regimeList.regime1.icon" is the icon inside regime1 inside
    // regimeList. It has to be an empty string and not null when unused, since the code reads its
    // first character to decide.
    const char* path;
    // The same object may appear in several rows with different kinds: ModeItem is bound once as a
    // button and once for its "button" controller.
    Kind kind;
    // The empty default lets most rows leave this out, and keeps the pointer valid for Describe,
    // which looks at its first character in each row it prints.
    const char* detail = "";
};

// Every package, component, child, controller and transition name the screens bind.
const Bind kBinds[] = {
    // Floating tip and hosting window.
    {"package_common", "FadeWindow", "tips", Kind::Text},
    {"package_common", "FadeWindow", "", Kind::Transition, "show"},
    {"package_common", "CommonWindows", "ui", Kind::Graph},
    // Home view and login window.
    {"package_home", "view_mode", "", Kind::Component},
    {"package_home", "view_mode", "modeList", Kind::List},
    {"package_home", "view_mode", "modeList", Kind::DefaultItem, "ModeItem"},
    {"package_home", "ModeItem", "", Kind::Button},
    {"package_home", "ModeItem", "", Kind::Controller, "button"},
    {"package_home", "ModeItem", "icon", Kind::Loader},
    {"package_home", "view_mode", "list", Kind::List},
    {"package_home", "view_mode", "list", Kind::DefaultItem, "DescribeItem"},
    {"package_home", "DescribeItem", "title", Kind::Text},
    {"package_home", "view_mode", "OkBtn", Kind::Button},
    {"package_home", "login", "LoginBtn", Kind::Button},
    {"package_home", "login", "PrivateBtn", Kind::Button},
    // Country window.
    {"package_home", "SelecMainRegimeWindow", "regimeList", Kind::List},
    {"package_home", "SelecMainRegimeWindow", "regimeList.regime1", Kind::Button},
    {"package_home", "SelecMainRegimeWindow", "regimeList.regime1.icon", Kind::Loader},
    {"package_home", "RegimeItem", "", Kind::Transition, "click"},
    {"package_home", "SelecMainRegimeWindow", "list", Kind::List},
    {"package_home", "SelecMainRegimeWindow", "list.line6.title", Kind::Text},
    {"package_home", "SelecMainRegimeWindow", "backBtn", Kind::Button},
    {"package_home", "SelecMainRegimeWindow", "startBtn", Kind::Button},
    {"package_home", "SelecMainRegimeWindow", "closeBtn", Kind::Button},
    // Main view and the windows the logic asks for.
    {"package_game", "view_home", "", Kind::Component},
    // Result, dialogue, battle tips and advert windows.
    {"package_game", "ResultWindow", "title", Kind::Text},
    {"package_game", "ResultWindow", "list", Kind::List},
    {"package_game", "ResultWindow", "list", Kind::DefaultItem, "ResultItem"},
    {"package_game", "ResultItem", "title", Kind::Text},
    {"package_game", "ResultWindow", "OkBtn", Kind::Button},
    {"package_game", "ResultWindow", "", Kind::Transition, "show"},
    {"package_game", "DialogueWindow", "dialogue", Kind::Text},
    {"package_game", "DialogueWindow", "okBtn", Kind::Button},
    {"package_game", "FightTipWindow", "", Kind::Controller, "tipsTypeCtrl"},
    {"package_game", "FightTipWindow", "title", Kind::Text},
    {"package_game", "FightTipWindow", "tips", Kind::Text},
    {"package_game", "FightTipWindow", "confirmBtn", Kind::Button},
    {"package_game", "AdWindow", "", Kind::Controller, "adType"},
    {"package_game", "AdWindow", "AdBtn", Kind::Button},
    {"package_game", "AdWindow", "AdBtn", Kind::Controller, "typeCtrl"},
    {"package_game", "AdWindow", "AdBtn.title", Kind::Text},
    {"package_game", "AdWindow", "content", Kind::Text},
    {"package_game", "AdWindow", "n10", Kind::Text},
    {"package_game", "AdWindow", "closeBtn", Kind::Button},
    // Land detail and its build queue.
    {"package_game", "LandDetailWindow", "name", Kind::Text},
    {"package_game", "LandDetailWindow", "land", Kind::Text},
    {"package_game", "LandDetailWindow", "distance", Kind::Text},
    {"package_game", "LandDetailWindow", "search", Kind::Text},
    {"package_game", "LandDetailWindow", "prosperity", Kind::Text},
    {"package_game", "LandDetailWindow", "settlement", Kind::Text},
    {"package_game", "LandDetailWindow", "humanCap", Kind::Text},
    {"package_game", "LandDetailWindow", "tax", Kind::Text},
    {"package_game", "LandDetailWindow", "build", Kind::Text},
    {"package_game", "LandDetailWindow", "fight", Kind::Text},
    {"package_game", "LandDetailWindow", "enemyTips", Kind::Text},
    {"package_game", "LandDetailWindow", "settlementTips", Kind::Text},
    {"package_game", "LandDetailWindow", "fightBtn", Kind::Button},
    {"package_game", "LandDetailWindow", "BuildSettlementBtn", Kind::Button},
    {"package_game", "LandDetailWindow", "closeBtn", Kind::Button},
    {"package_game", "LandDetailWindow", "list", Kind::List},
    {"package_game", "LandDetailWindow", "list", Kind::DefaultItem, "LandBuffItem"},
    {"package_game", "LandBuffItem", "title", Kind::Text},
    {"package_game", "LandDetailWindow", "goodsList", Kind::List},
    {"package_game", "LandDetailWindow", "goodsList", Kind::DefaultItem, "LandGoodsItem"},
    {"package_game", "LandGoodsItem", "title", Kind::Text},
    {"package_game", "LandDetailWindow", "ProgramCom", Kind::Component},
    {"package_game", "LandDetailWindow", "", Kind::Controller, "landStateCtrl"},
    {"package_game", "LandDetailWindow", "", Kind::Controller, "workCtrl"},
    {"package_game", "LandProgramCom", "", Kind::Controller, "workCtrl"},
    {"package_game", "LandProgramCom", "", Kind::Controller, "hasTaskCtrl"},
    {"package_game", "LandProgramCom", "", Kind::Controller, "buildQueueShow"},
    {"package_game", "LandProgramCom", "buildCost", Kind::Text},
    {"package_game", "LandProgramCom", "buildTime", Kind::Text},
    {"package_game", "LandProgramCom", "slider", Kind::ProgressBar},
    {"package_game", "LandProgramCom", "List", Kind::List},
    {"package_game", "LandProgramCom", "List", Kind::DefaultItem, "LandProcessItem"},
    {"package_game", "LandProgramCom", "showBuildQueueBtn", Kind::Button},
    {"package_game", "LandProgramCom", "BuildBtn", Kind::Button},
    {"package_game", "LandProcessItem", "title", Kind::Text},
    {"package_game", "LandProcessItem", "slider", Kind::ProgressBar},
    {"package_game", "LandProcessItem", "cancelBtn", Kind::Button},
    // Research trees and a building's research.
    {"package_game", "BuildingWindow", "buildingList", Kind::List},
    {"package_game", "BuildingWindow", "buildingList", Kind::DefaultItem, "BuildingGroupItem"},
    {"package_game", "BuildingWindow", "closeBtn", Kind::Button},
    {"package_game", "BuildingGroupItem", "buildingIcon", Kind::Component},
    {"package_game", "BuildingGroupItem", "buildingIcon.name", Kind::Text},
    {"package_game", "BuildingGroupIcon", "", Kind::Controller, "BuildingIconCtrl"},
    {"package_game", "BuildingGroupItem", "buildingItmList", Kind::List},
    {"package_game", "BuildingGroupItem", "buildingItmList", Kind::DefaultItem, "BuildingItem"},
    {"package_game", "BuildingItem", "icon", Kind::Loader},
    {"package_game", "BuildingItem", "name", Kind::Text},
    {"package_game", "BuildingItem", "researchProgress", Kind::ProgressBar},
    {"package_game", "BuildingItem", "downArrow", Kind::Image},
    {"package_game", "BuildingItem", "rightArrow", Kind::Image},
    {"package_game", "BuildingItem", "", Kind::Controller, "BuildingShowCtrl"},
    {"package_game", "building_icon_1", "", Kind::Image},
    {"package_game", "building_icon_2", "", Kind::Image},
    {"package_game", "building_icon_3", "", Kind::Image},
    {"package_game", "BuildingResearchWindow", "reaearchBtn", Kind::Button},
    {"package_game", "BuildingResearchWindow", "effect", Kind::Text},
    {"package_game", "BuildingResearchWindow", "time", Kind::Text},
    {"package_game", "BuildingResearchWindow", "funding", Kind::Text},
    {"package_game", "BuildingResearchWindow", "name", Kind::Text},
    {"package_game", "BuildingResearchWindow", "", Kind::Controller, "researchBtnCrtl"},
    // Hostility list and ship information.
    {"package_game", "HostilityListWindow", "hostilityList", Kind::List},
    {"package_game", "HostilityListWindow", "hostilityList", Kind::DefaultItem, "HostilityItem"},
    {"package_game", "HostilityItem", "cityState", Kind::Text},
    {"package_game", "HostilityItem", "influence", Kind::Text},
    {"package_game", "HostilityItem", "prosperity", Kind::Text},
    {"package_game", "HostilityItem", "hostility", Kind::Text},
    {"package_game", "HostilityItem", "population", Kind::Text},
    {"package_game", "HostilityItem", "power", Kind::Text},
    {"package_game", "HostilityItem", "lookOverBtn", Kind::Button},
    {"package_game", "HostilityItem", "battleBtn", Kind::Button},
    {"package_game", "HostilityItem", "", Kind::Controller, "hostilityCtrl"},
    {"package_game", "HostilityItem", "", Kind::Transition, "show"},
    {"package_game", "ShipWindow", "name", Kind::Text},
    {"package_game", "ShipWindow", "bloodProgress", Kind::ProgressBar},
    {"package_game", "ShipWindow", "enemyBloodProgress", Kind::ProgressBar},
    {"package_game", "ShipWindow", "selfEmpty", Kind::Text},
    {"package_game", "ShipWindow", "enemyEmpty", Kind::Text},
    {"package_game", "ShipWindow", "boatDatailList", Kind::List},
    {"package_game", "ShipWindow", "boatDatailList", Kind::DefaultItem, "ShipCell"},
    {"package_game", "ShipWindow", "AdPage", Kind::Group},
    {"package_game", "ShipWindow", "AddAttributeBtn", Kind::Button},
    {"package_game", "ShipWindow", "AddAttributeBtn.frequency", Kind::Text},
    {"package_game", "ShipWindow", "AddAttributeBtn.title", Kind::Text},
    {"package_game", "ShipWindow", "AddAttributeBtn.effectNode", Kind::Image},
    {"package_game", "ShipWindow", "AddBloodBtn", Kind::Button},
    {"package_game", "ShipWindow", "AddBloodBtn.frequency", Kind::Text},
    {"package_game", "ShipWindow", "AddBloodBtn.title", Kind::Text},
    {"package_game", "ShipWindow", "AddBloodBtn.effectNode", Kind::Image},
    {"package_game", "ShipWindow", "AddSpeedBtn", Kind::Button},
    {"package_game", "ShipWindow", "AddSpeedBtn.frequency", Kind::Text},
    {"package_game", "ShipWindow", "AddSpeedBtn.title", Kind::Text},
    {"package_game", "ShipWindow", "AddSpeedBtn.effectNode", Kind::Image},
    {"package_game", "ShipCell", "shipLoader", Kind::Loader},
    {"package_game", "ShipDetailItem", "icon", Kind::Loader},
    {"package_game", "ShipDetailItem", "title", Kind::Text},
    {"package_game", "ShipDetailItem", "bloodProgress", Kind::ProgressBar},
    {"package_game", "ShipDetailItem", "name", Kind::Text},
    {"package_game", "ShipDetailItem", "fire", Kind::Text},
    {"package_game", "ShipDetailItem", "detailsBtn", Kind::Button},
    {"package_game", "ShipDetailItem", "", Kind::Transition, "show"},
    {"package_game", "ShipEnemyDetailItem", "icon", Kind::Loader},
    {"package_game", "ShipEnemyDetailItem", "title", Kind::Text},
    {"package_game", "ShipEnemyDetailItem", "bloodProgress", Kind::ProgressBar},
    {"package_game", "ShipEnemyDetailItem", "name", Kind::Text},
    {"package_game", "ShipEnemyDetailItem", "fire", Kind::Text},
    {"package_game", "ShipEnemyDetailItem", "detailsBtn", Kind::Button},
    {"package_game", "ShipEnemyDetailItem", "", Kind::Transition, "show"},
    // Land map, its markers and the battle marker.
    {"package_map", "LandMap_Wnd", "LandPage", Kind::Component},
    {"package_map", "LandPage", "center1", Kind::Graph},
    {"package_map", "LandPage", "center6", Kind::Graph},
    {"package_map", "markCom", "", Kind::Component},
    {"package_map", "NationFlagCom", "icon", Kind::Loader},
    {"package_map", "FlagCom", "icon", Kind::Loader},
    {"package_map", "FlagCom", "", Kind::Transition, "disappear"},
    {"package_map", "lineCom", "n0", Kind::Line},
    {"package_map", "boatCom", "icon", Kind::Loader},
    {"package_map", "boatCom", "progress", Kind::ProgressBar},
    {"package_map", "boatCom", "n9", Kind::Text},
    {"package_map", "boatCom", "effect", Kind::Graph},
    {"package_map", "boatTipsCom", "title", Kind::Text},
    {"package_map", "boatTipsCom", "", Kind::Transition, "show"},
    {"package_map", "Component_animate_weiyi", "", Kind::Transition, "move"},
    {"package_map", "Component_animate_weiyi", "population", Kind::Component},
    {"package_map", "Component_animate_weiyi", "population.title", Kind::Text},
    {"package_map", "populationCom", "", Kind::Transition, "show"},
    {"package_map", "FightCom", "selfNode", Kind::Component},
    {"package_map", "FightCom", "enemyNode", Kind::Component},
    {"package_map", "FightCom", "selfNode.high", Kind::Image},
    {"package_map", "FightCom", "selfNode.curValue", Kind::Image},
    {"package_map", "FightCom", "selfNode.blood", Kind::Text},
    {"package_map", "FightCom", "selfNode.ShedEffect", Kind::Graph},
    {"package_map", "FightCom", "enemyNode.high", Kind::Image},
    {"package_map", "FightCom", "enemyNode.curValue", Kind::Image},
    {"package_map", "FightCom", "enemyNode.blood", Kind::Text},
    {"package_map", "FightCom", "enemyNode.ShedEffect", Kind::Graph},
    {"package_map", "shedBloodCom", "blood", Kind::Text},
    {"package_map", "shedBloodCom", "", Kind::Transition, "show"},
    // Main screen, fleet strip and battle list; fleet details, shipyard, boat details,
    // cannons, selling and the boat orders.
    {"package_game", "view_home", "flag", Kind::Loader},
    {"package_game", "view_home", "money", Kind::Text},
    {"package_game", "view_home", "TimePage", Kind::Component},
    {"package_game", "view_home", "TimePage.time", Kind::Text},
    {"package_game", "view_home", "FightList", Kind::List},
    {"package_game", "view_home", "dock.BoatDetailPage", Kind::Component},
    {"package_game", "view_home", "TipsPage", Kind::Component},
    {"package_game", "view_home", "BoatBtn", Kind::Button},
    {"package_game", "view_home", "n32", Kind::Button},
    {"package_game", "view_home", "taxBtn", Kind::Button},
    {"package_game", "view_home", "taxBtn.title", Kind::Text},
    {"package_game", "view_home", "BuildingProgress", Kind::ProgressBar},
    {"package_game", "view_home", "BuildingBoatProgress", Kind::ProgressBar},
    {"package_game", "view_home", "FightList", Kind::DefaultItem, "FightTipsItem"},
    {"package_game", "view_home", "", Kind::Transition, "jiandui"},
    {"package_game", "view_home", "", Kind::Controller, "BuildingCrtl"},
    {"package_game", "TimePage", "", Kind::Transition, "show"},
    {"package_game", "FightTipsItem", "landName", Kind::Text},
    {"package_game", "BoatDetailPage", "list", Kind::List},
    {"package_game", "BoatDetailPage", "list", Kind::DefaultItem, "BoatSlot"},
    {"package_game", "BoatDetailPage", "detailBtn", Kind::Button},
    {"package_game", "BoatDetailPage", "retractBtn", Kind::Button},
    {"package_game", "BoatDetailPage", "prevBtn", Kind::Button},
    {"package_game", "BoatDetailPage", "nextBtn", Kind::Button},
    {"package_game", "BoatDetailPage", "", Kind::Controller, "RetractCtrl"},
    {"package_game", "BoatSlot", "", Kind::Button},
    {"package_game", "BoatSlot", "", Kind::Controller, "hasCtrl"},
    {"package_game", "BoatSlot", "", Kind::Controller, "disableCtrl"},
    {"package_game", "BoatSlot", "boat", Kind::Component},
    {"package_game", "BoatSlot", "fire", Kind::Text},
    {"package_game", "BoatSlot", "n41", Kind::Image},
    {"package_game", "BoatSlot", "target", Kind::Text},
    {"package_game", "BoatItem", "icon", Kind::Loader},
    {"package_game", "BoatItem", "title", Kind::Text},
    {"package_game", "BoatItem", "blood", Kind::ProgressBar},
    {"package_game", "BoatItem", "statue", Kind::Loader},
    {"package_game", "BoatItem", "", Kind::Transition, "maoyi"},
    {"package_game", "BoatItem", "", Kind::Transition, "tansuo"},
    {"package_game", "BoatsDetailWindow", "list", Kind::List},
    {"package_game", "BoatsDetailWindow", "list", Kind::DefaultItem, "BoatDetailRow"},
    {"package_game", "BoatsDetailWindow", "closeBtn", Kind::Button},
    {"package_game", "BoatDetailRow", "ship", Kind::Component},
    {"package_game", "BoatDetailRow", "ship.icon", Kind::Loader},
    {"package_game", "BoatDetailRow", "ship.blood", Kind::ProgressBar},
    {"package_game", "BoatDetailRow", "Speed", Kind::Text},
    {"package_game", "BoatDetailRow", "Cap", Kind::Text},
    {"package_game", "BoatDetailRow", "SearchParam", Kind::Text},
    {"package_game", "BoatDetailRow", "HumanCap", Kind::Text},
    {"package_game", "BoatDetailRow", "Search", Kind::Text},
    {"package_game", "BoatDetailRow", "Durable", Kind::Text},
    {"package_game", "BoatDetailRow", "AttackSpeed", Kind::Text},
    {"package_game", "BoatDetailRow", "Back", Kind::Text},
    {"package_game", "BoatDetailRow", "Fire", Kind::Text},
    {"package_game", "BoatDetailRow", "Fight", Kind::Text},
    {"package_game", "BoatDetailRow", "SellBtn", Kind::Button},
    {"package_game", "BoatDetailRow", "AddAmmoBtn", Kind::Button},
    {"package_game", "BuildBoatWindow", "", Kind::Controller, "SelectCtrl"},
    {"package_game", "BuildBoatWindow", "boatList", Kind::List},
    {"package_game", "BuildBoatWindow", "boatList", Kind::DefaultItem, "BoatTypeItem"},
    {"package_game", "BuildBoatWindow", "buildingList", Kind::List},
    {"package_game", "BuildBoatWindow", "buildingList", Kind::DefaultItem, "BuildingQueueItem"},
    {"package_game", "BuildBoatWindow", "Speed", Kind::Text},
    {"package_game", "BuildBoatWindow", "Cap", Kind::Text},
    {"package_game", "BuildBoatWindow", "SearchParam", Kind::Text},
    {"package_game", "BuildBoatWindow", "HumanCap", Kind::Text},
    {"package_game", "BuildBoatWindow", "Search", Kind::Text},
    {"package_game", "BuildBoatWindow", "Durable", Kind::Text},
    {"package_game", "BuildBoatWindow", "AttackSpeed", Kind::Text},
    {"package_game", "BuildBoatWindow", "Back", Kind::Text},
    {"package_game", "BuildBoatWindow", "Fight", Kind::Text},
    {"package_game", "BuildBoatWindow", "spendTime", Kind::Text},
    {"package_game", "BuildBoatWindow", "cost", Kind::Text},
    {"package_game", "BuildBoatWindow", "buildBtn", Kind::Button},
    {"package_game", "BuildBoatWindow", "closeBtn", Kind::Button},
    {"package_game", "BoatTypeItem", "icon", Kind::Loader},
    {"package_game", "BoatTypeItem", "title", Kind::Text},
    {"package_game", "BoatTypeItem", "lockNode", Kind::Group},
    {"package_game", "BuildingQueueItem", "item", Kind::Component},
    {"package_game", "BuildingQueueItem", "item.icon", Kind::Loader},
    {"package_game", "BuildingQueueItem", "item.title", Kind::Text},
    {"package_game", "BuildingQueueItem", "", Kind::Controller, "buildStateCtrl"},
    {"package_game", "BuildingQueueItem", "buildBtn", Kind::Button},
    {"package_game", "BuildingQueueItem", "buildTime", Kind::Text},
    {"package_game", "BuildingQueueItem", "progressSlider", Kind::ProgressBar},
    {"package_game", "BuildingQueueItem", "", Kind::Transition, "jianzao"},
    {"package_game", "BuildingQueueItem", "", Kind::Transition, "wancheng"},
    {"package_game", "SingleBoatDetailWindow", "icon", Kind::Loader},
    {"package_game", "SingleBoatDetailWindow", "title", Kind::Text},
    {"package_game", "SingleBoatDetailWindow", "Speed", Kind::Text},
    {"package_game", "SingleBoatDetailWindow", "Cap", Kind::Text},
    {"package_game", "SingleBoatDetailWindow", "SearchParam", Kind::Text},
    {"package_game", "SingleBoatDetailWindow", "HumanCap", Kind::Text},
    {"package_game", "SingleBoatDetailWindow", "Search", Kind::Text},
    {"package_game", "SingleBoatDetailWindow", "Durable", Kind::Text},
    {"package_game", "SingleBoatDetailWindow", "AttackSpeed", Kind::Text},
    {"package_game", "SingleBoatDetailWindow", "Back", Kind::Text},
    {"package_game", "SingleBoatDetailWindow", "Fire", Kind::Text},
    {"package_game", "SingleBoatDetailWindow", "Fight", Kind::Text},
    {"package_game", "SingleBoatDetailWindow", "SellBtn", Kind::Button},
    {"package_game", "SingleBoatDetailWindow", "AddAmmoBtn", Kind::Button},
    {"package_game", "SingleBoatDetailWindow", "CapTitle", Kind::Text},
    {"package_game", "SingleBoatDetailWindow", "AmmoList", Kind::List},
    {"package_game", "SingleBoatDetailWindow", "AmmoList", Kind::DefaultItem, "GoodsItem"},
    {"package_game", "SingleBoatDetailWindow", "closeBtn", Kind::Button},
    {"package_game", "GoodsItem", "", Kind::Controller, "typeCtrl"},
    {"package_game", "GoodsItem", "n11", Kind::Text},
    {"package_game", "GoodsItem", "SellBtn", Kind::Button},
    {"package_game", "AddCannonWindow", "list", Kind::List},
    {"package_game", "AddCannonWindow", "list", Kind::DefaultItem, "CannonItem"},
    {"package_game", "AddCannonWindow", "cap", Kind::Text},
    {"package_game", "AddCannonWindow", "curNum", Kind::Text},
    {"package_game", "AddCannonWindow", "minBtn", Kind::Button},
    {"package_game", "AddCannonWindow", "maxBtn", Kind::Button},
    {"package_game", "AddCannonWindow", "addBtn", Kind::Button},
    {"package_game", "AddCannonWindow", "reduceBtn", Kind::Button},
    {"package_game", "AddCannonWindow", "fire", Kind::Text},
    {"package_game", "AddCannonWindow", "cost", Kind::Text},
    {"package_game", "AddCannonWindow", "confirmBtn", Kind::Button},
    {"package_game", "AddCannonWindow", "closeBtn", Kind::Button},
    {"package_game", "CannonItem", "title", Kind::Text},
    {"package_game", "CannonItem", "list", Kind::List},
    {"package_game", "CannonItem", "lock", Kind::Group},
    {"package_game", "SellBoatConfirmWindow", "icon", Kind::Loader},
    {"package_game", "SellBoatConfirmWindow", "title", Kind::Text},
    {"package_game", "SellBoatConfirmWindow", "tips", Kind::Text},
    {"package_game", "SellBoatConfirmWindow", "SellBtn", Kind::Button},
    {"package_game", "SellBoatConfirmWindow", "closeBtn", Kind::Button},
    {"package_game", "BoatOperationWindow", "goToBtn", Kind::Button},
    {"package_game", "BoatOperationWindow", "tradeBtn", Kind::Button},
    {"package_game", "BoatOperationWindow", "detailBtn", Kind::Button},
    {"package_game", "BoatOperationWindow", "exploreBtn", Kind::Button},
    {"package_game", "OperateionWindow", "", Kind::Controller, "OperationCtrl"},
    {"package_game", "OperateionWindow", "", Kind::Controller, "selectCtrl"},
    {"package_game", "OperateionWindow", "list", Kind::List},
    {"package_game", "OperateionWindow", "list", Kind::DefaultItem, "OpLandItem"},
    {"package_game", "OperateionWindow", "CancelBtn", Kind::Button},
    {"package_game", "OperateionWindow", "ConfirmBtn", Kind::Button},
    {"package_game", "OperateionWindow", "productList", Kind::List},
    {"package_game", "OperateionWindow", "productList", Kind::DefaultItem, "OpProductLine"},
    {"package_game", "OperateionWindow", "humanTips", Kind::Text},
    {"package_game", "OperateionWindow", "tradeTips", Kind::Text},
    {"package_game", "OperateionWindow", "contentTips", Kind::Text},
    {"package_game", "OperateionWindow", "tips", Kind::Text},
    {"package_game", "OperateionWindow", "", Kind::Transition, "maoyi"},
    {"package_game", "OperateionWindow", "", Kind::Transition, "xiangqing"},
    {"package_game", "OpLandItem", "", Kind::Button},
    {"package_game", "OpLandItem", "", Kind::Controller, "landStateCtrl"},
    {"package_game", "OpLandItem", "title", Kind::Text},
    {"package_game", "OpProductLine", "title", Kind::Text},
    {"package_game", "t_zy_zt_0", "", Kind::Image},
    {"package_game", "t_zy_zt_1", "", Kind::Image},
    {"package_game", "t_zy_zt_2", "", Kind::Image},
    {"package_game", "t_zy_zt_3", "", Kind::Image},
    {"package_game", "t_zy_zt_4", "", Kind::Image},
    {"package_game", "t_zy_zt_5", "", Kind::Image},
};

// Builds the label that names a row in a failure message. The path and the detail appear only when
// they are not empty; the kind is not printed, but the reason from Check usually tells it.
std::string Describe(const Bind& b)
{
    // For the row with AdWindow, AdBtn and typeCtrl this gives "package_game/AdWindow.AdBtn
    // typeCtrl"; for view_mode with neither path nor detail it gives "package_home/view_mode".
    return std::string(b.package) + "/" + b.component + (*b.path ? std::string(".") + b.path : "") +
           (*b.detail ? std::string(" ") + b.detail : "");
}

// Whether the object is of the bound kind; the reason when it is not.
std::string Check(const Bind& b)
{
    // An image without a path is a package item of its own, not something inside a component, so
    // it is looked up by URL. This has to come before the creation below, which accepts nothing
    // but components and would report an existing image as missing.
    if (b.kind == Kind::Image && !*b.path)
        return Packages::GetImageByUrl(Packages::GetItemUrl(b.package, b.component)) ? "" : "no such image";
    // A new instance is created for each call, so no row sees changes left by another. The shared
    // pointer must stay in scope to the end of the function, because the raw pointers below refer
    // to this object or to its children.
    auto root = std::dynamic_pointer_cast<Component>(Packages::CreateObject(b.package, b.component));
    // The cast also gives null when something was created that is not a Component, so this reason
    // covers a missing name as well as an item of the wrong sort.
    if (!root)
        return "no such component";
    // With an empty path the component itself is examined. That is how rows ask for the
    // controllers, transitions or type of a whole component, such as BoatSlot being a button.
    ObjectPtr object = *b.path ? root->FindByPath(b.path) : root;
    // Only a row with a path can end here, as the root was tested above. A break at any level of a
    // dotted path gives the same reason, so look at the whole path when it shows up.
    if (!object)
        return "no such child";
    // Null for objects that are not components. The controller and transition cases test it before
    // use, so a row that asks a text for a controller gets a reason and not a crash.
    auto* component = dynamic_cast<Component*>(object.get());
    // Each case returns an empty string for a match and a short reason otherwise. The casts are
    // dynamic, so an object of a derived class satisfies a row for its base. There is no default
    // label, which lets compilers that warn about unhandled enumerators point out a kind added
    // without a case.
    switch (b.kind) {
    case Kind::Component:
        // Anything derived from Component passes, so this is the loosest of the type tests. A row
        // that needs a button or a list should say so with its own kind.
        return component ? "" : std::string("a ") + object->TypeName() + ", not a component";
    case Kind::Button:
        return dynamic_cast<Button*>(object.get()) ? "" : std::string("a ") + object->TypeName() + ", not a button";
    case Kind::Text:
        return dynamic_cast<TextField*>(object.get()) ? "" : std::string("a ") + object->TypeName() + ", not a text";
    case Kind::List:
        return dynamic_cast<List*>(object.get()) ? "" : std::string("a ") + object->TypeName() + ", not a list";
    case Kind::Graph:
        return dynamic_cast<Graph*>(object.get()) ? "" : std::string("a ") + object->TypeName() + ", not a graph";
    case Kind::Loader:
        return dynamic_cast<Toolkit::Loader*>(object.get()) ? "" : std::string("a ") + object->TypeName() + ", not a loader";
    case Kind::Controller:
        // A missing controller and an object that cannot have one give the same reason. Only
        // existence is tested here; the number of pages is checked by a separate test further down
        // for the controllers listed there.
        return component && component->GetController(b.detail) ? "" : "no such controller";
    case Kind::Transition:
        return component && component->GetTransition(b.detail) ? "" : "no such transition";
    // The row's detail names the item component, which is looked up in the row's own package. A
    // list whose items come from another package therefore cannot be described by this kind.
    case Kind::DefaultItem: {
        auto* list = dynamic_cast<List*>(object.get());
        std::string url = Packages::GetItemUrl(b.package, b.detail);
        // Lists hold their default item as a URL, so the names are compared in that form. The test
        // for an empty URL matters: without it, a name that resolved to nothing would match a list
        // that has no default item.
        return list && !url.empty() && list->DefaultItem() == url ? "" : "the list's item is not " + std::string(b.detail);
    }
    case Kind::Line:
        return dynamic_cast<LineMesh*>(object.get()) ? "" : std::string("a ") + object->TypeName() + ", not a line";
    case Kind::ProgressBar:
        return dynamic_cast<ProgressBar*>(object.get()) ? "" : std::string("a ") + object->TypeName() + ", not a progress bar";
    case Kind::Group:
        return dynamic_cast<Group*>(object.get()) ? "" : std::string("a ") + object->TypeName() + ", not a group";
    case Kind::Image:
        if (!*b.path)
            break;
        // Reached by images placed inside a component, such as BuildingItem's downArrow. Rows that
        // name a package image directly were answered at the top of the function.
        return dynamic_cast<Toolkit::Image*>(object.get()) ? "" : std::string("a ") + object->TypeName() + ", not an image";
    }
    return "";
}

// Shared starting point for the tests that look into the project packages. GoogleTest makes a new
// fixture object for each test, so the scope and the packages are set up again every time.
class PackageContractTest : public ::testing::Test {
protected:
    // Adds the packages before the test body runs. A fatal failure here makes GoogleTest skip the
    // body, so a rejected package shows as one clear message and not as hundreds of missing names.
    void SetUp() override
    {
        // A screen that binds names from a further package needs that package added here, and in
        // the similar list of the button test if its buttons are to be checked too.
        for (const char* name : {UI::UIPkgNames::PKG_COMMON, UI::UIPkgNames::PKG_HOME, UI::UIPkgNames::PKG_GAMING,
                                 UI::UIPkgNames::PKG_MAP}) {
            // The returned pointer is local to the loop. The tests find the packages again through
            // Packages, by name or by URL.
            auto package = Testing::AddProjectPackage(name);
            // Fatal, as the name check on the next line uses the pointer. It also ends the loop,
            // so packages later in the list are not tried after a rejection.
            ASSERT_TRUE(package) << name << " is rejected (see the log)";
            // Not fatal: the remaining packages are still added and checked. Bindings look
            // packages up by name, so a package that calls itself something else would make its
            // rows fail.
            EXPECT_EQ(package->Name(), name) << "the file is named after its package";
        }
    }
    // As a member it is constructed before SetUp runs and destroyed after the test has finished,
    // so it spans both the adding of the packages and the whole test body.
    Testing::StageScope scope;
};

} // namespace

// Runs every row of kBinds through Check. When a screen starts to use a new name, adding a row is
// enough to have it covered here.
TEST_F(PackageContractTest, EveryBoundNameExistsWithItsKind)
{
    // Failures are not fatal, so one run lists all the broken rows. Comparing with an empty string
    // puts the reason from Check into the output, next to the label from Describe.
    for (const Bind& bind : kBinds)
        EXPECT_EQ(Check(bind), "") << Describe(bind);
}

// The home view shows each mode's icon "t_qiuzhang_<ModeId>", for every mode of the table.
TEST_F(PackageContractTest, EveryModeOfTheTableHasItsIcon)
{
    std::ifstream in(Testing::SourceTreePath("data/tables/mode.json"));
    // The last argument turns exceptions off. Malformed JSON, or a file that could not be opened,
    // then yields a discarded value, which is not an array and stops at the assertion below.
    auto modes = nlohmann::json::parse(in, nullptr, false);
    // An empty table is refused because the loop would then check nothing and the test would pass
    // without having looked at a single icon.
    ASSERT_TRUE(modes.is_array() && !modes.empty());
    for (const auto& mode : modes) {
        // A ModeId of 3 asks for "t_qiuzhang_3". Both at() and get() throw on a missing or
        // non-numeric ModeId, which GoogleTest reports as a failure of this test.
        std::string icon = "t_qiuzhang_" + std::to_string(mode.at("ModeId").get<int>());
        // The empty path sends this through the image lookup at the top of Check. The pointer from
        // c_str() stays valid because icon lives until the end of the loop step.
        EXPECT_EQ(Check({"package_home", icon.c_str(), "", Kind::Image}), "") << icon;
    }
}

// A player sees when a button is held down and when it cannot be used.
TEST_F(PackageContractTest, EveryButtonHasAPressedAndADisabledLook)
{
    // Works from the package definitions and creates no objects, so it covers every button
    // component in the four packages, including those that no row of kBinds mentions.
    for (const char* name : {UI::UIPkgNames::PKG_COMMON, UI::UIPkgNames::PKG_HOME, UI::UIPkgNames::PKG_GAMING,
                             UI::UIPkgNames::PKG_MAP}) {
        // SetUp has already added these packages; this only fetches them again. The assertion
        // guards the uses of the pointer in the loop below.
        auto package = Packages::Get(name);
        ASSERT_TRUE(package) << name;
        for (const auto& item : package->ItemNames()) {
            // Gives null for items that have no component definition, so the result has to be
            // tested before its kind is read.
            const auto* def = package->FindComponent(item);
            if (!def || def->kind != ComponentKind::Button)
                continue;
            // The controller is matched by the exact name "button". A button component that
            // switches its looks through a controller of another name fails this test.
            auto look = std::find_if(def->controllers.begin(), def->controllers.end(),
                                     [](const ControllerDef& c) { return c.name == "button"; });
            // The first comparison must stay first: when no controller was found, look is the end
            // iterator, and the && keeps it from being dereferenced. Both pages are required, so a
            // controller with the pages "up" and "down" alone still fails. Further pages and their
            // order do not matter.
            bool ok = look != def->controllers.end() &&
                      std::find(look->pages.begin(), look->pages.end(), "down") != look->pages.end() &&
                      std::find(look->pages.begin(), look->pages.end(), "disabled") != look->pages.end();
            // Not fatal, so one run names every button that lacks a look.
            EXPECT_TRUE(ok) << name << "/" << item << ": its \"button\" controller needs the pages down and disabled";
        }
    }
}

// Each country's emblem, flag and settlement flag, the natives' flag and every boat kind's
// icon are images of the common package, named as the tables name them.
TEST_F(PackageContractTest, EveryCountryAndBoatKindHasItsPictures)
{
    // Collects all picture names first and checks them in one loop at the end. The two tables are
    // read separately, each with its own assertion, so a failure shows which of them could not be
    // used.
    std::ifstream countries(Testing::SourceTreePath("data/tables/initial.json"));
    auto initial = nlohmann::json::parse(countries, nullptr, false);
    // Refuses a discarded parse result as well as an empty table; with no rows, no country picture
    // would be checked.
    ASSERT_TRUE(initial.is_array() && !initial.empty());
    // The one name written here by hand; the others come from the tables. With 2 countries and 5
    // boats the list would hold 1 + 2 * 3 + 5 = 12 names.
    std::vector<std::string> names{"t_sl_07"};
    // Three names are taken from each country. A row without one of the fields makes at() throw,
    // which fails the test before any picture is looked up.
    for (const auto& country : initial)
        for (const char* field : {"NationalFlag", "NationalEmblem", "SmallFlag"})
            names.push_back(country.at(field).get<std::string>());
    std::ifstream boatFile(Testing::SourceTreePath("data/tables/boat.json"));
    auto boats = nlohmann::json::parse(boatFile, nullptr, false);
    // Tested apart from the country table, so that a missing or empty boat table cannot pass
    // unnoticed while the country pictures are all there.
    ASSERT_TRUE(boats.is_array() && !boats.empty());
    for (const auto& boat : boats)
        names.push_back(boat.at("IconName").get<std::string>());
    // A picture shared by several rows is simply checked more than once. The failure message is
    // the bare name, which can be searched for in both tables.
    for (const auto& name : names)
        EXPECT_EQ(Check({"package_common", name.c_str(), "", Kind::Image}), "") << name;
}

// The built pack carries the SVG files its images name, so the game draws them from the pack.
TEST(PackageContractPackTest, TheBuiltCommonPackCarriesItsSvgFiles)
{
    // This is a plain test without the fixture, so the project packages from the source tree have
    // not been added by SetUp. The scope is declared first and is therefore destroyed last, after
    // the other locals.
    Testing::UIScope scope;
    auto& loader = Loader::UIPackageLoader::Instance();
    // Points the loader at the built resources. Keep this ahead of the initialisation and the
    // load, so that both run with the path already in place.
    Common::GameFunc::s_strBundlePath = Testing::DefaultResDir();
    loader.InitUILoader();
    // The load is run to its end before anything is registered. A negative result counts as
    // failure and stops the test here.
    ASSERT_GE(scope.RunToEnd(loader.LoadUISync(UI::UIPkgNames::PKG_COMMON)), 0);
    // Loading and registering are separate steps, and the URL lookup below comes after both.
    ASSERT_TRUE(UI::UIPackages::Register(UI::UIPkgNames::PKG_COMMON));
    // The URL names the package and then the item, in the same form that Check gets from
    // GetItemUrl.
    auto emblem = Packages::GetImageByUrl("ui://package_common/t_emblem_1");
    // Both the image and its bytes are required, since the next two checks read through these
    // pointers. An image entry whose file did not come with it is caught here.
    ASSERT_TRUE(emblem && emblem->bytes);
    EXPECT_TRUE(emblem->IsSvg());
    // Searching backwards from position 0 can match only at the very start, so the result is 0 or
    // npos. The file must open with "<svg" itself: a leading XML declaration, a byte order mark or
    // even a space fails this check.
    EXPECT_EQ(std::string(emblem->bytes->begin(), emblem->bytes->end()).rfind("<svg", 0), 0u);
    // Undoes the registration, and comes last because the checks above still use the image.
    UI::UIPackages::Unload(UI::UIPkgNames::PKG_COMMON);
}

// The country window places one button per country of the table.
TEST_F(PackageContractTest, TheCountryWindowHasAButtonForEveryCountry)
{
    std::ifstream in(Testing::SourceTreePath("data/tables/initial.json"));
    auto countries = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(countries.is_array());
    // The window is kept in a local for the whole test, because the list examined below is one of
    // its children.
    auto window = std::dynamic_pointer_cast<Component>(Packages::CreateObject("package_home", "SelecMainRegimeWindow"));
    ASSERT_TRUE(window);
    // Asks for the child as a List, so the assertion on the next line covers a child of the wrong
    // type as well as a missing one.
    auto list = window->GetChildAs<List>("regimeList");
    ASSERT_TRUE(list);
    // The count includes every child of the list, so anything placed there besides the country
    // buttons breaks the match. kBinds looks at regime1 only; this is what notices a country added
    // to the table without its button. The cast avoids comparing signed with unsigned.
    EXPECT_EQ(list->ChildCount(), static_cast<int>(countries.size()));
}

// The screens set these controllers to the pages of their states: each has a page per state.
TEST_F(PackageContractTest, TheScreensControllersHaveAPagePerState)
{
    // One expectation: a component, one of its controllers and the exact number of pages. There is
    // no package field because all the components are looked up in package_game.
    struct Pages {
        const char* component;
        const char* controller;
        int count;
    };
    // These components are created directly by name and not reached through a parent. AdBtn, for
    // example, is a child of AdWindow in kBinds but has to exist here as a component in its own
    // right. Keep a row in step with the states its screen sets.
    for (const Pages& p : {Pages{"OperateionWindow", "OperationCtrl", 4}, Pages{"OperateionWindow", "selectCtrl", 2},
                           Pages{"OpLandItem", "landStateCtrl", 3}, Pages{"GoodsItem", "typeCtrl", 3},
                           Pages{"BoatSlot", "hasCtrl", 2}, Pages{"BoatSlot", "disableCtrl", 2},
                           Pages{"BuildingQueueItem", "buildStateCtrl", 2}, Pages{"BuildBoatWindow", "SelectCtrl", 2},
                           Pages{"view_home", "BuildingCrtl", 2}, Pages{"BoatDetailPage", "RetractCtrl", 2},
                           Pages{"LandDetailWindow", "landStateCtrl", 3}, Pages{"LandDetailWindow", "workCtrl", 3},
                           Pages{"LandProgramCom", "workCtrl", 3}, Pages{"LandProgramCom", "hasTaskCtrl", 2},
                           Pages{"LandProgramCom", "buildQueueShow", 2}, Pages{"BuildingItem", "BuildingShowCtrl", 5},
                           Pages{"BuildingGroupIcon", "BuildingIconCtrl", 3},
                           Pages{"BuildingResearchWindow", "researchBtnCrtl", 2}, Pages{"FightTipWindow", "tipsTypeCtrl", 3},
                           Pages{"AdWindow", "adType", 4}, Pages{"AdBtn", "typeCtrl", 4},
                           Pages{"HostilityItem", "hostilityCtrl", 2}}) {
        auto component = std::dynamic_pointer_cast<Component>(Packages::CreateObject("package_game", p.component));
        // A component that could not be created leads to a null controller, so the single
        // assertion below covers both cases.
        auto controller = component ? component->GetController(p.controller) : nullptr;
        // Fatal, because the page count is read through the pointer. It ends the whole test, so
        // rows after a missing controller are not checked until that one is put right.
        ASSERT_TRUE(controller) << p.component << " " << p.controller;
        // The match is exact: a fourth page on OpLandItem's landStateCtrl would give 4 against 3
        // and fail, just as a lost page would. A wrong count does not stop the remaining rows.
        EXPECT_EQ(controller->PageCount(), p.count) << p.component << " " << p.controller;
    }
}

// A key missing from the text table shows as the key itself: every text the game's windows
// look up is there, with the kinds, states and numbers their keys are made of.
TEST(PackageContractTextTest, EveryTextKeyTheWindowsShowIsInTheTextTable)
{
    std::ifstream in(Testing::SourceTreePath("data/text/systemtips.txt"));
    // Without this, a file that cannot be opened would give an empty set, and every key would be
    // reported as missing.
    ASSERT_TRUE(in);
    // A set is enough because only the presence of a key matters. The texts are not kept, and a
    // key that occurs twice counts once.
    std::set<std::string> keys;
    // The key is everything before the first equals sign, so "Coin_Less=a = b" gives "Coin_Less".
    // Lines that begin with # and lines without an equals sign are skipped. Nothing is trimmed: a
    // space before the sign becomes part of the key, which then no longer matches.
    for (std::string line; std::getline(in, line);)
        if (auto equals = line.find('='); !line.empty() && line[0] != '#' && equals != std::string::npos)
            keys.insert(line.substr(0, equals));
    // Keys that are used as they stand; those built from a number or a state are added below. The
    // comparison is case-sensitive, so the mix of "Land_Product_" and "Land_product_" here is
    // significant and must be spelled the same way in the text table.
    std::vector<std::string> wanted{
        "Coin_Less", "Build_Title", "Boat_Product_Tips", "Boat_Attr_Fire", "Land_Detail_Land", "Land_Detail_Search",
        "Land_Detail_Distance", "Land_Detail_Tax", "Land_Detail_Build", "Land_Detail_Settlement",
        "Land_Detail_Prosperity", "Land_Detail_HumanCap", "Land_Detail_Fight", "Land_Detail_TotalRent",
        "Land_Detail_RentRegime", "Land_Detail_Rent", "Land_Enemy_Lock", "Land_Enemy_Detail", "Land_Fight_Detail",
        "Land_Goods_Content", "Land_Product_UnlockExplore", "Land_product_UnlockProsperity",
        "Land_product_UnlockBribery", "Land_Buff_Content", "Land_Build_Btn_1", "Land_Build_Btn_2", "Land_Build_Time",
        "Building_Tips_Effect", "Building_Tips_Time", "Building_Tips_Funding", "Building_Tips_Unlock",
        "Hostility_CityState", "Hostility_Settlement", "Hostility_Influence", "Hostility_Prosperity",
        "Hostility_Hostility", "Hostility_Population", "Hostility_Power", "Ad_Num_Tips", "Ad_Btn_Text",
        "Ad_Content_TaxTips", "Result_NoHistory"};
    // The loops from here on rebuild the keys made of a prefix and a value, 23 in all. This one
    // adds Land_Build_0 to Land_Build_2; a new type needs the upper bound raised.
    for (int type = 0; type <= 2; ++type)
        wanted.push_back("Land_Build_" + std::to_string(type));
    // Groups are counted from 1, unlike the types in the loops around this one: Building_Title_1
    // to Building_Title_3.
    for (int group = 1; group <= 3; ++group)
        wanted.push_back("Building_Title_" + std::to_string(group));
    // The key ends in the name of the state and not in a number, so a renamed state has to be
    // changed here too.
    for (const char* state : {"Lock", "Unlock", "Research", "Stop", "Finish"})
        wanted.push_back(std::string("Building_Btn_") + state);
    // Each type needs a title and a content, which makes eight keys for the types 0 to 3.
    for (int type = 0; type <= 3; ++type) {
        wanted.push_back("Fight_Tips_Title_" + std::to_string(type));
        wanted.push_back("Fight_Tips_Content_" + std::to_string(type));
    }
    // Adds one content key per kind. Ad_Content_TaxTips looks similar but is a separate key from
    // the fixed list above.
    for (const char* kind : {"Tax", "AddAttribute", "AddBlood", "AddSpeed"})
        wanted.push_back(std::string("Ad_Content_") + kind);
    // Works in one direction only: each wanted key must be in the table, while keys in the table
    // that nobody asks for here are not reported. All missing keys are listed in one run.
    for (const auto& key : wanted)
        EXPECT_TRUE(keys.count(key)) << key;
}

// Every land of the table has its loader in the page and its component with the children
// the land marker binds.
TEST_F(PackageContractTest, EveryLandOfTheTableHasItsLoaderAndComponent)
{
    // The land rows are turned into lands by ChartLandsFromTable, which reports problems through
    // the error string. That string is checked before the result is used.
    std::ifstream in(Testing::SourceTreePath("data/tables/land.json"));
    auto table = nlohmann::json::parse(in, nullptr, false);
    std::string error;
    auto lands = UI::Land::ChartLandsFromTable(table, error);
    // Comparing with the empty string, and not just testing for it, prints the error's own text
    // when the table is refused.
    ASSERT_EQ(error, "");
    // With no lands the loop below would check nothing and the test would pass.
    ASSERT_FALSE(lands.empty());
    for (const auto& land : lands) {
        // The component name comes from the function in the UI code, so this test does not repeat
        // the naming rule and follows it when it changes.
        std::string component = UI::Land::LandComponentName(land.id);
        // In the page a land's loader is named by its bare id, so land 7 needs a child called "7".
        // The temporary string behind c_str() lives until the whole check has been evaluated.
        EXPECT_EQ(Check({"package_map", "LandPage", std::to_string(land.id).c_str(), Kind::Loader}), "") << land.id;
        // The path is not empty here, so this tests for an image object inside the land's
        // component, unlike the picture tests above, which look for an image item in the package.
        EXPECT_EQ(Check({"package_map", component.c_str(), "img", Kind::Image}), "") << land.id;
        EXPECT_EQ(Check({"package_map", component.c_str(), "name", Kind::Text}), "") << land.id;
        EXPECT_EQ(Check({"package_map", component.c_str(), "fight", Kind::Graph}), "") << land.id;
        // Only lands of this type must have the flag child. For other types nothing is asserted,
        // so a flag there is neither required nor refused.
        if (land.type == Common::LandType::RegimeLead) {
            EXPECT_EQ(Check({"package_map", component.c_str(), "flag", Kind::Graph}), "") << land.id;
        }
    }
}

// The page's lands are what `vexo-data chart data` makes of the land table and the outlines:
// a land added to the table without running it fails here.
TEST(PackageContractChartTest, TheLandsFragmentIsUpToDateWithTheLandTable)
{
    std::string error;
    // Generates the fragment in memory from the data directory, so the test compares and writes no
    // file of its own.
    auto source = UI::Land::MakeChartSource(Testing::SourceTreePath("data"), error);
    // Fatal, because after an error the outlines and the fragment would not be worth comparing.
    ASSERT_EQ(error, "");
    // Not fatal, so the comparison below still runs and a missing outline and an outdated fragment
    // can both be reported at once.
    EXPECT_TRUE(source.newOutlines.empty()) << "an outline is missing: run vexo-data chart data";
    // Opened in binary mode because the comparison is byte for byte: in text mode, Windows would
    // translate line endings and could hide or cause a difference.
    std::ifstream in(Testing::SourceTreePath("data/ui/package_map/lands.json"), std::ios::binary);
    // The extra parentheses around the first iterator are needed; without them the line would
    // declare a function and not a string. If the file cannot be opened the string stays empty,
    // and the comparison fails against any fragment with content.
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The equality is tested inside EXPECT_TRUE, so a mismatch prints the short advice and not the
    // full text of both versions.
    EXPECT_TRUE(kept == source.fragment) << "data/ui/package_map/lands.json is out of date: run vexo-data chart data";
}
