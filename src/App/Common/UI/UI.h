#pragma once

// Everything that a screen's or a dialog's source file usually needs. Its header needs only
// "App/Common/Framework/Framework.h".

#include "App/Common/UI/Frames.h"
#include "App/Common/UI/Modal/CommonModalController.h"
#include "App/Common/UI/Modal/TextModalController.h"
#include "App/Common/UI/Popup/CommonPopupController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"
#include "Vestra/CommonUI/UIChangeDataController.h"
