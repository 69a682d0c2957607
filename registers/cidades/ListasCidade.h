#pragma once
// The fixed lists of the city form: the states ("**" for abroad first) and
// the countries, in the order the clerks know them.
#include <QStringList>

// "**" and the 27 state abbreviations in alphabetical order.
const QStringList& EstadosCidade();
// The 238 country names; BRASIL is item 30.
const QStringList& PaisesCidade();
inline constexpr int INDICE_BRASIL = 30;
