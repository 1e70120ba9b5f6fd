#pragma once

#include "App/Common/User/MinorData.h"

/// The stored outcome of the minors' consent gate, for a version of the terms.
namespace App::Common::User::MinorsPrefs
{

bool IsAgeRegist(int version);
bool IsMinorAgreed(int version);

// 0 when nothing readable is stored, which the age rule takes for a minor.
int GetBirthYear();
int GetBirthMonth();

// As "yyyyMMdd".
std::optional<std::string> GetAgeRegistDate();
std::optional<std::string> GetMinorAgreementDate();

void SaveBirthYearAndDay(const MinorData& data);
void SaveMinorAgreement(const MinorData& data);
void ClearData();

}
