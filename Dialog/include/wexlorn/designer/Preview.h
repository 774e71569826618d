#pragma once

// What an outside dialog designer calls, by name, to preview a design with the library's own widgets. For each widget
// class, `QZxDevSimulate<Class>Inst` makes a widget under a father, with the name and the style that the design gives
// it, and `QZxDevSimulate<Class>Build` then copies into it each further property that the design changed.
//
// Neither keeps the source. Null for a source makes no widget and changes nothing. The widget of an `Inst` belongs to
// the caller, as every widget does; under a father without letter it has none, and its `Build` does nothing.

#include "wexlorn/Api.h"
#include "wexlorn/designer/QZxDevPropertySource.h"

class KYTDialog;
class KYTDlgCheckButton;
class KYTDlgCombo;
class KYTDlgContainer;
class KYTDlgDialog;
class KYTDlgEditor;
class KYTDlgFrame;
class KYTDlgIconBox;
class KYTDlgLabel;
class KYTDlgMultiList;
class KYTDlgPushButton;
class KYTDlgRadioButton;
class KYTDlgScrollBar;
class KYTDlgSelectorList;
class KYTDlgSeparator;
class KYTDlgSlider;
class KYTDlgSpinner;
class KYTDlgSplitter;
class KYTDlgTabContainer;
class KYTDlgTabPage;

WEXLORN_C_API KYTDlgCheckButton* QZxDevSimulateKYTDlgCheckButtonInst(QZxDevPropertySource* source, KYTDialog* father);
WEXLORN_C_API KYTDlgCombo* QZxDevSimulateKYTDlgComboInst(QZxDevPropertySource* source, KYTDialog* father);
WEXLORN_C_API KYTDlgContainer* QZxDevSimulateKYTDlgContainerInst(QZxDevPropertySource* source, KYTDialog* father);
WEXLORN_C_API KYTDlgDialog* QZxDevSimulateKYTDlgDialogInst(QZxDevPropertySource* source, KYTDialog* father);
WEXLORN_C_API KYTDlgEditor* QZxDevSimulateKYTDlgEditorInst(QZxDevPropertySource* source, KYTDialog* father);
WEXLORN_C_API KYTDlgFrame* QZxDevSimulateKYTDlgFrameInst(QZxDevPropertySource* source, KYTDialog* father);
WEXLORN_C_API KYTDlgIconBox* QZxDevSimulateKYTDlgIconBoxInst(QZxDevPropertySource* source, KYTDialog* father);
WEXLORN_C_API KYTDlgLabel* QZxDevSimulateKYTDlgLabelInst(QZxDevPropertySource* source, KYTDialog* father);
WEXLORN_C_API KYTDlgMultiList* QZxDevSimulateKYTDlgMultiListInst(QZxDevPropertySource* source, KYTDialog* father);
WEXLORN_C_API KYTDlgPushButton* QZxDevSimulateKYTDlgPushButtonInst(QZxDevPropertySource* source, KYTDialog* father);
WEXLORN_C_API KYTDlgRadioButton* QZxDevSimulateKYTDlgRadioButtonInst(QZxDevPropertySource* source, KYTDialog* father);
WEXLORN_C_API KYTDlgScrollBar* QZxDevSimulateKYTDlgScrollBarInst(QZxDevPropertySource* source, KYTDialog* father);
WEXLORN_C_API KYTDlgSelectorList* QZxDevSimulateKYTDlgSelectorListInst(QZxDevPropertySource* source, KYTDialog* father);
WEXLORN_C_API KYTDlgSeparator* QZxDevSimulateKYTDlgSeparatorInst(QZxDevPropertySource* source, KYTDialog* father);
WEXLORN_C_API KYTDlgSlider* QZxDevSimulateKYTDlgSliderInst(QZxDevPropertySource* source, KYTDialog* father);
WEXLORN_C_API KYTDlgSpinner* QZxDevSimulateKYTDlgSpinnerInst(QZxDevPropertySource* source, KYTDialog* father);
WEXLORN_C_API KYTDlgSplitter* QZxDevSimulateKYTDlgSplitterInst(QZxDevPropertySource* source, KYTDialog* father);
WEXLORN_C_API KYTDlgTabContainer* QZxDevSimulateKYTDlgTabContainerInst(QZxDevPropertySource* source, KYTDialog* father);
/// The father must be a tab container; under any other widget the page has no letter.
WEXLORN_C_API KYTDlgTabPage* QZxDevSimulateKYTDlgTabPageInst(QZxDevPropertySource* source, KYTDialog* father);

WEXLORN_C_API void QZxDevSimulateKYTDlgCheckButtonBuild(KYTDlgCheckButton* widget, QZxDevPropertySource* source);
WEXLORN_C_API void QZxDevSimulateKYTDlgComboBuild(KYTDlgCombo* widget, QZxDevPropertySource* source);
WEXLORN_C_API void QZxDevSimulateKYTDlgContainerBuild(KYTDlgContainer* widget, QZxDevPropertySource* source);
/// Also the titles, default choice and sensitivities of the standard buttons, and the size.
WEXLORN_C_API void QZxDevSimulateKYTDlgDialogBuild(KYTDlgDialog* widget, QZxDevPropertySource* source);
WEXLORN_C_API void QZxDevSimulateKYTDlgEditorBuild(KYTDlgEditor* widget, QZxDevPropertySource* source);
WEXLORN_C_API void QZxDevSimulateKYTDlgFrameBuild(KYTDlgFrame* widget, QZxDevPropertySource* source);
WEXLORN_C_API void QZxDevSimulateKYTDlgIconBoxBuild(KYTDlgIconBox* widget, QZxDevPropertySource* source);
WEXLORN_C_API void QZxDevSimulateKYTDlgLabelBuild(KYTDlgLabel* widget, QZxDevPropertySource* source);
WEXLORN_C_API void QZxDevSimulateKYTDlgMultiListBuild(KYTDlgMultiList* widget, QZxDevPropertySource* source);
WEXLORN_C_API void QZxDevSimulateKYTDlgPushButtonBuild(KYTDlgPushButton* widget, QZxDevPropertySource* source);
WEXLORN_C_API void QZxDevSimulateKYTDlgRadioButtonBuild(KYTDlgRadioButton* widget, QZxDevPropertySource* source);
WEXLORN_C_API void QZxDevSimulateKYTDlgScrollBarBuild(KYTDlgScrollBar* widget, QZxDevPropertySource* source);
WEXLORN_C_API void QZxDevSimulateKYTDlgSelectorListBuild(KYTDlgSelectorList* widget, QZxDevPropertySource* source);
WEXLORN_C_API void QZxDevSimulateKYTDlgSeparatorBuild(KYTDlgSeparator* widget, QZxDevPropertySource* source);
/// The range goes before the value, so that a designed value beyond the slider's first range is kept.
WEXLORN_C_API void QZxDevSimulateKYTDlgSliderBuild(KYTDlgSlider* widget, QZxDevPropertySource* source);
WEXLORN_C_API void QZxDevSimulateKYTDlgSpinnerBuild(KYTDlgSpinner* widget, QZxDevPropertySource* source);
WEXLORN_C_API void QZxDevSimulateKYTDlgSplitterBuild(KYTDlgSplitter* widget, QZxDevPropertySource* source);
WEXLORN_C_API void QZxDevSimulateKYTDlgTabContainerBuild(KYTDlgTabContainer* widget, QZxDevPropertySource* source);
WEXLORN_C_API void QZxDevSimulateKYTDlgTabPageBuild(KYTDlgTabPage* widget, QZxDevPropertySource* source);
