#pragma once
// The supervisor release that the acts, the delivery protocols and the
// letters ask before an operation a clerk may not do alone. It is the users'
// release (TLiberatransacaoCTR::AutorizaTransacao) unless another door is
// installed in its place.
#include <QString>
#include <QStringList>

#include <functional>

// Level and request lines ("0007", "/C..." information, "/I..." items);
// true when the operation may go on.
using TAutorizaTransacao = std::function<bool(int p_NivelSeguranca, const QStringList& p_ListaDeLiberacoes)>;

// nullptr goes back to the users' release.
void DefineAutorizaTransacao(TAutorizaTransacao p_Autoriza);
bool AutorizaTransacao(int p_NivelSeguranca, const QStringList& p_ListaDeLiberacoes);
