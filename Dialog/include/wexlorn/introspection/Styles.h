#pragma once

#include "wexlorn/introspection/StyleBits.h"
#include "wexlorn/introspection/StyleSet.h"

// The style set of each widget class, which the class names `Style`.
using KYTDialogStyle = wexlorn::StyleSet<wexlorn::StyleClass::Base, wexlorn::NoBaseStyle>;
using KYTDlgBoxStyle = wexlorn::StyleSet<wexlorn::StyleClass::Box, KYTDialogStyle>;
using KYTDlgWindowStyle = wexlorn::StyleSet<wexlorn::StyleClass::Window, KYTDialogStyle>;
using KYTDlgCheckButtonStyle = wexlorn::StyleSet<wexlorn::StyleClass::CheckButton, KYTDialogStyle>;
using KYTDlgComboStyle = wexlorn::StyleSet<wexlorn::StyleClass::Combo, KYTDialogStyle>;
using KYTDlgContextualMenuStyle = wexlorn::StyleSet<wexlorn::StyleClass::ContextualMenu, KYTDialogStyle>;
using KYTDlgDialogStyle = wexlorn::StyleSet<wexlorn::StyleClass::Dialog, KYTDlgWindowStyle>;
using KYTDlgDocumentStyle = wexlorn::StyleSet<wexlorn::StyleClass::Document, KYTDlgWindowStyle>;
using KYTDlgEditorStyle = wexlorn::StyleSet<wexlorn::StyleClass::Editor, KYTDialogStyle>;
using KYTDlgFrameStyle = wexlorn::StyleSet<wexlorn::StyleClass::Frame, KYTDlgBoxStyle>;
using KYTDlgIconBoxStyle = wexlorn::StyleSet<wexlorn::StyleClass::IconBox, KYTDlgBoxStyle>;
using KYTDlgLabelStyle = wexlorn::StyleSet<wexlorn::StyleClass::Label, KYTDialogStyle>;
using KYTDlgMultiListStyle = wexlorn::StyleSet<wexlorn::StyleClass::MultiList, KYTDialogStyle>;
using KYTDlgPushButtonStyle = wexlorn::StyleSet<wexlorn::StyleClass::PushButton, KYTDialogStyle>;
using KYTDlgRadioButtonStyle = wexlorn::StyleSet<wexlorn::StyleClass::RadioButton, KYTDialogStyle>;
using KYTDlgScrollBarStyle = wexlorn::StyleSet<wexlorn::StyleClass::ScrollBar, KYTDialogStyle>;
using KYTDlgSelectorListStyle = wexlorn::StyleSet<wexlorn::StyleClass::SelectorList, KYTDialogStyle>;
using KYTDlgSeparatorStyle = wexlorn::StyleSet<wexlorn::StyleClass::Separator, KYTDialogStyle>;
using KYTDlgSliderStyle = wexlorn::StyleSet<wexlorn::StyleClass::Slider, KYTDialogStyle>;
using KYTDlgSpinnerStyle = wexlorn::StyleSet<wexlorn::StyleClass::Spinner, KYTDialogStyle>;
using KYTDlgSplitterStyle = wexlorn::StyleSet<wexlorn::StyleClass::Splitter, KYTDlgBoxStyle>;
using KYTDlgSubMenuStyle = wexlorn::StyleSet<wexlorn::StyleClass::SubMenu, KYTDialogStyle>;
using KYTDlgTabContainerStyle = wexlorn::StyleSet<wexlorn::StyleClass::TabContainer, KYTDlgBoxStyle>;
using KYTDlgToolBarStyle = wexlorn::StyleSet<wexlorn::StyleClass::ToolBar, KYTDialogStyle>;
