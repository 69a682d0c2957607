#pragma once
// The supervisor release that the acts and the delivery protocols ask
// before an operation a clerk may not do alone (deleting an act, changing a
// protocol, a certificate on a protocol already in service).
#include <QString>
#include <QStringList>

#include <functional>

// Level and request lines ("0007", "/C..." information, "/I..." items);
// true when the operation may go on.
using TAutorizaTransacao = std::function<bool(int p_NivelSeguranca, const QStringList& p_ListaDeLiberacoes)>;

// Installed by the program with the users' release; until one is installed
// every release is refused, never granted.
void DefineAutorizaTransacao(TAutorizaTransacao p_Autoriza);
bool AutorizaTransacao(int p_NivelSeguranca, const QStringList& p_ListaDeLiberacoes);
