/*
 * Holds the server's answers about linking an outside account and taking over an account. The
 * types are plain data whose members must match the names in the describe lists, so renaming one
 * means changing both places. Flags such as `flg` stay integers, with a helper on some types for a
 * yes or no.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <string>
#include <vector>

namespace App::Common::Api
{

struct OauthStatus
{
    std::string email;
    int status = 0;
};

struct OauthSNSCheck
{
    bool valid = false;
    std::string uuid;
    int suid = 0;
    std::string platform;
    std::string name;
    std::string email;
    int disable_flg = 0;
    int update_at = 0;
};

struct OauthLogin
{
    bool valid = false;
    std::string uuid; ///< Becomes the device's identity once the binding has succeeded.
};

// Adds nothing to OauthLogin, yet is a type of its own, so each provider's answer can be told
// apart at compile time.
struct OauthFacebookLogin : OauthLogin
{
};

struct OauthGoogleLogin : OauthLogin
{
};

struct OauthAppleLogin : OauthLogin
{
};

struct OauthAppleLogout
{
    std::string uuid;
    bool logout = false;
};

struct TakeOverConfirm
{
    int flg = 0;
    std::string message;
    std::string nickname;
};

struct TakeOverExec
{
    int flg = 0;
    std::string message;
};

struct TakeOverReserve
{
    std::string take_over_id;
    int password_flg = 0;

    // Only 1 counts as set; 0, the default, and any other number give false.
    bool PasswordFlg() const { return password_flg == 1; }
};

struct TakeOverSave
{
    struct Present
    {
        std::string present_item_cd;
    };

    struct PanelMissionPanelClear
    {
        std::string panelmission_panel_cd;
    };

    int flg = 0;
    std::string message; ///< The string key of the error when `flg` is not 1.
    std::vector<Present> present_list;
    std::vector<PanelMissionPanelClear> panelmission_panel_clear_list;

    bool Flg() const { return flg == 1; }
};

}
