#pragma once
// The phonetic search key of a person's name: the same key for the usual
// spelling variants (W/V, Y/I, K/C, PH/F, CH/SH/X, doubled letters, vowels
// after the first letter, ...). Accented letters are kept as they are.
#include <QString>

QString ChaveFonetica(const QString& p_Nome);
