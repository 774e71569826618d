# The look: a flat, light theme with one blue accent. Its images are drawn by tools/artwork.

RecordFailureDetected = "The replay no longer matches its record. Check the last change to this dialog, or capture the scenario again."

# Menus
MenuBarBackground.color.R = 240
MenuBarBackground.color.G = 240
MenuBarBackground.color.B = 240
MenuBarText.color.R = 32
MenuBarText.color.G = 36
MenuBarText.color.B = 42
SubMenuText.color.R = 32
SubMenuText.color.G = 36
SubMenuText.color.B = 42
MenuBackgroundGradientStart.color.R = 248
MenuBackgroundGradientStart.color.G = 249
MenuBackgroundGradientStart.color.B = 250
MenuBackgroundGradientEnd.color.R = 255
MenuBackgroundGradientEnd.color.G = 255
MenuBackgroundGradientEnd.color.B = 255
MenuStartBackgroundGradientStart.color.R = 226
MenuStartBackgroundGradientStart.color.G = 237
MenuStartBackgroundGradientStart.color.B = 250
MenuStartBackgroundGradientEnd.color.R = 255
MenuStartBackgroundGradientEnd.color.G = 255
MenuStartBackgroundGradientEnd.color.B = 255
MenuBackgroundGradientWidth = 480
MenuStartBackgroundGradientWidth = 1280
MenuStartBackground.icon = I_LookMenuStartBackground
CheckItem.icon = I_LookCheckItem

# Windows
BorderColor.color.R = 200
BorderColor.color.G = 204
BorderColor.color.B = 210
DialogBoxBackgroundTop.color.R = 240
DialogBoxBackgroundTop.color.G = 240
DialogBoxBackgroundTop.color.B = 240
DialogBoxBackgroundBottom.color.R = 240
DialogBoxBackgroundBottom.color.G = 240
DialogBoxBackgroundBottom.color.B = 240
MDIChildWindowDefaultBackground.color.R = 240
MDIChildWindowDefaultBackground.color.G = 240
MDIChildWindowDefaultBackground.color.B = 240
SDIMainWindowBackground.color.R = 240
SDIMainWindowBackground.color.G = 240
SDIMainWindowBackground.color.B = 240
MDITabBackground.color.R = 214
MDITabBackground.color.G = 219
MDITabBackground.color.B = 226
MDITab.color.R = 226
MDITab.color.G = 229
MDITab.color.B = 233
MDITabActive.color.R = 255
MDITabActive.color.G = 255
MDITabActive.color.B = 255
MDITabText.color.R = 32
MDITabText.color.G = 36
MDITabText.color.B = 42
DialogBoxBackgroundColor.RGB = 240,240,240
ClientMDIBackground.icon.Windows = I_LookClientMDIBackground
DialogBackground.icon = I_LookDialogBackground

# Push buttons. The text of a pressed button is white or dark, depending on its kind: both must read on its face.
SpecialPushButtonFrame.color.R = 24
SpecialPushButtonFrame.color.G = 104
SpecialPushButtonFrame.color.B = 196
RegularPushButtonFrame.color.R = 128
RegularPushButtonFrame.color.G = 135
RegularPushButtonFrame.color.B = 145
RegularPushButton.color.R = 226
RegularPushButton.color.G = 229
RegularPushButton.color.B = 233
PushButtonDown.color.R = 66
PushButtonDown.color.G = 133
PushButtonDown.color.B = 214
RegularPushButtonText.color.R = 32
RegularPushButtonText.color.G = 36
RegularPushButtonText.color.B = 42
InactivePushButtonText.color.R = 128
InactivePushButtonText.color.G = 135
InactivePushButtonText.color.B = 145
PushButtonCorner.size = 6
PushButtonUp.icon = I_LookPushButtonUp
PushButtonDown.icon = I_LookPushButtonDown
DefaultPushButtonUp.icon = I_LookDefaultPushButtonUp
PushButtonOKUp.icon = I_LookPushButtonOKUp
PushButtonApplyUp.icon = I_LookPushButtonApplyUp
PushButtonCancelUp.icon = I_LookPushButtonCancelUp

# Controls
CheckBox.icon = I_LookCheckBox
RadioButton.icon = I_LookRadioButton
Slider.icon = I_LookSlider
SliderVert.icon = I_LookSliderVert
SliderBar.icon = I_LookSliderBar
SliderBarVert.icon = I_LookSliderBarVert
OrderUp.icon = I_LookOrderUp
OrderDown.icon = I_LookOrderDown

# Status bar
StatusBarBackground.color.R = 240
StatusBarBackground.color.G = 240
StatusBarBackground.color.B = 240
PowerInputEditor.color.R = 255
PowerInputEditor.color.G = 255
PowerInputEditor.color.B = 255
PowerInputText.color.R = 32
PowerInputText.color.G = 36
PowerInputText.color.B = 42
PowerInputEditor.width = 200
PowerInputEditor.heightmargin = 6
PowerInputEditor.rightmargin = 24
PowerInputEditor.bottommargin = 2
StatusBarText.minlength = 200
StatusBar.leftoffset = 4
PowerInputButton.icon = I_LookPowerInputButton
PowerInputButton.focusicon = I_LookPowerInputButtonFocus
EasyWarning.icon = I_LookEasyWarning
EasyWarning.focusicon = I_LookEasyWarningFocus

# Toolbars and dock bars
ToolBarHandle.color.R = 160
ToolBarHandle.color.G = 166
ToolBarHandle.color.B = 175
ToolBarHandle.thickness = 3
DockBarSeparator.thickness = 6
DockBarBackgroundTopOrLeftColorGradient.thickness = 10
DockBarBackgroundBottomOrRightColorGradient.thickness = 10
DockBarBackgroundTopOrLeftColorGradientForSmallIconsOption.thickness = 10
DockBarBackgroundBottomOrRightColorGradientForSmallIconsOption.thickness = 10
DockBarShade.icon = I_LookDockBarShade
DockBarShadeTopRightCorner.icon = I_LookDockBarShadeTopRightCorner
DockBarBackground.icon = I_LookDockBarBackground
TaskBarBackground.icon = I_LookTaskBarBackground
RightBottomCornerExterior.icon = I_LookRightBottomCornerExterior
ToolBarHorBackground.icon = I_LookToolBarHorBackground
ToolBarHorBackgroundForSmallIconsOption.icon = I_LookToolBarHorBackground
ToolBarVerBackground.icon = I_LookToolBarVerBackground
ToolBarVerBackgroundForSmallIconsOption.icon = I_LookToolBarVerBackground
ToolbarLeft.icon = I_LookToolbarLeft
ToolbarMiddle.icon = I_LookToolbarMiddle
ToolbarRight.icon = I_LookToolbarRight
ToolbarLeftEffect.icon = I_LookToolbarLeftEffect
ToolbarRightEffect.icon = I_LookToolbarRightEffect
ToolbarGrip.icon = I_LookToolbarGrip
