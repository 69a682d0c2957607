#pragma once
// How an act is charged (normal, free or exempt) and, for a free or exempt
// act, the kind of public body that requested it; with the combos that
// choose them.
#include <QString>

class TQZ_ComboSelecao;

enum TTipoValorAto { tvaNormal, tvaGratuito, tvaIsento };

enum TRequerenteAto {
    raAUTARQUIA_FEDERAL,
    raAUTARQUIA_ESTADUAL,
    raAUTARQUIA_MUNICIPAL,
    raFUNDACAO_PUBLICA_FEDERAL,
    raFUNDACAO_PUBLICA_ESTADUAL,
    raFUNDACAO_PUBLICA_MUNICIPAL,
    raUNIAO,
    raESTADO,
    raMUNICIPIO,
    raOUTROS,
};

// Normal, Isento, Gratuito.
void CarregaComboTipoValorAto(TQZ_ComboSelecao& p_Combo);
// "< Selecione >", the public bodies and, when p_Outros, "Outros" last (index 10).
void CarregaComboRequerenteAto(TQZ_ComboSelecao& p_Combo, bool p_Outros);
void SelecionaRequerenteOutros(bool p_Habilitado, TQZ_ComboSelecao& p_Combo);
// An exempt act ("I") chooses its requester; any other is "Outros", fixed.
void AjustaComboRequerente(const QString& p_SiglaTipoValor, TQZ_ComboSelecao& p_Combo);
// False, after the message, for a free or exempt act with no requester chosen.
bool ValidaRequerenteAto(TQZ_ComboSelecao& p_ComboTipoValor, TQZ_ComboSelecao& p_ComboRequerente);

QString TipoValorAtoParaSigla(TTipoValorAto p_Tipo);
TTipoValorAto SiglaParaTipoValorAto(const QString& p_Sigla);
QString RequerenteAtoParaTexto(TRequerenteAto p_Requerente);
// raOUTROS for any code that is not one of the list (exact case).
TRequerenteAto SiglaParaRequerenteAto(const QString& p_Sigla);
