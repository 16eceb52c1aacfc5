#pragma once

#include <string>

/// Makes up player names such as "Sn3akyP3nguin42".
namespace GamerTagGenerator {

/// Also logs the name.
std::string GenerateGamerTag();

/// Each appends a random part. In a word, some small letters become the digits that look like them.
void AddAdjective(std::string& tag);
void AddNoun(std::string& tag);
void AddNumber(std::string& tag);

}  // namespace GamerTagGenerator
