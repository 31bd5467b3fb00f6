#pragma once
#include "Toolkit/Button.h"
#include "Toolkit/Component.h"
#include "Toolkit/Graph.h"
#include "Toolkit/ImageDef.h"
#include "Toolkit/List.h"
#include "Toolkit/Loader.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Transition.h"

#include <optional>
#include <string>
#include <vector>

namespace Kestrola::Vexo::Toolkit {

// The definitions a package file holds, checked when the file is read. Objects are made
// from them (Package::CreateObject). PACKAGES.md describes the file format.

enum class ChildType { Graph, Image, Text, Loader, Component, List, Group, Line };
enum class ComponentKind { Component, Button, ProgressBar };

struct ControllerDef {
    std::string name;
    std::vector<std::string> pages;
    int selected = 0;
};

struct TransitionDef {
    std::string name;
    std::vector<TransitionStep> steps;
    std::vector<TransitionLabel> labels;
};

struct ChildDef;

struct ListDef {
    ListLayout layout = ListLayout::Column;
    float lineGap = 0;
    float columnGap = 0;
    int lineItemCount = 0;
    std::string defaultItem; // url or an item of the same package
    SelectionMode selection = SelectionMode::Single;
    std::vector<ChildDef> items; // items placed in the package
};

struct ChildDef {
    ChildType type = ChildType::Graph;
    std::string name;
    Vec2 position;
    std::optional<Vec2> size;
    Vec2 scale{1, 1};
    Vec2 pivot;
    float alpha = 1;
    bool visible = true;
    bool touchable = true;
    bool grayed = false;
    std::string group;
    std::optional<DisplayGear> gear;
    Relation relation;
    std::optional<Color> color; // fill of a graph, tint of an image or loader, text colour
    Overflow overflow = Overflow::Visible;

    // graph
    GraphShape shape = GraphShape::None;
    float lineSize = 0;
    Color lineColor = Color::Black();
    // image, loader, component: the item shown or instanced (url or same-package name)
    std::string src;
    ColorFilter filter;
    LoaderFill fill = LoaderFill::Scale;
    bool autoSize = false;
    // text
    std::string text;
    float fontSize = 24;
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
    AutoSize textAutoSize = AutoSize::None;
    bool singleLine = false;
    float lineSpacing = 0;
    // component instance overrides
    std::optional<std::string> title;
    std::optional<std::string> icon;
    std::optional<bool> selected;
    std::optional<float> value;
    std::optional<float> max;
    // list
    ListDef list;
    // line
    float lineWidth = 2;
    std::vector<Vec2> points;
    bool smooth = false;
};

struct ComponentDef {
    std::string name;
    Vec2 size;
    ComponentKind kind = ComponentKind::Component;
    bool opaque = true;
    Overflow overflow = Overflow::Visible;
    std::vector<ControllerDef> controllers;
    std::vector<ChildDef> children;
    std::vector<TransitionDef> transitions;
    // button
    ButtonMode mode = ButtonMode::Common;
    std::string title;
    std::string icon;
    // progress bar
    float min = 0;
    float max = 100;
    float value = 0;
};

// The items a branch (a language) puts in place of the package's own.
struct BranchDef {
    std::vector<ComponentDef> components;
    std::vector<ImageDef> images;
};

} // namespace Kestrola::Vexo::Toolkit
