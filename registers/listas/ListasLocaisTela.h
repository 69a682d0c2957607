#pragma once
// The local lists on the death forms' controls: the names offered while
// typing, and the entry chosen copied into the form's fields.
#include "registers/listas/ListasLocais.h"

class QLineEdit;
class TPnlPesquisa;
class TPnlValidadorRG;
class TQZ_ComboSelecao;
class TQZ_DateEdit;
class TQZ_ValidadorDoc;

namespace ListasLocaisTela {

// Offers p_Nomes (in list order) while the edit is typed in.
void OfereceNomes(QLineEdit& p_Edit, const QStringList& p_Nomes);
// The position of p_Nome among the names the edit offers (the first match,
// case ignored): its entry's position in the list; -1 when not offered.
int PosicaoNome(const QLineEdit& p_Edit, const QString& p_Nome);
// The place at that position into the address controls; nothing outside the list.
void RetornaEnderecoObito(const TListasLocais& p_Listas, int p_Posicao, QLineEdit& p_Endereco,
                          QLineEdit& p_NumeroPredio, QLineEdit& p_Complemento, QLineEdit& p_Bairro,
                          TPnlPesquisa& p_Cidade);

struct TControlesDeclarante {
    QLineEdit* nome;
    QLineEdit* ddd;
    TQZ_ValidadorDoc* telefone;
    TPnlValidadorRG* rg;
    TQZ_ValidadorDoc* cnh;
    TQZ_ValidadorDoc* cpf;
    QLineEdit* qualificacao;
    QLineEdit* endereco;
    TQZ_DateEdit* rgExpedicao;
    TQZ_DateEdit* cnhExpedicao;
    // The state boxes are set by their shown text.
    TQZ_ComboSelecao* cnhUF;
    QLineEdit* ctpsNumero;
    QLineEdit* ctpsSerie;
    TQZ_ComboSelecao* ctpsUF;
};
// The declarant at that position into the controls; nothing outside the list.
void RetornaDeclarante(const TListasLocais& p_Listas, int p_Posicao, const TControlesDeclarante& p_Controles);

}  // namespace ListasLocaisTela
