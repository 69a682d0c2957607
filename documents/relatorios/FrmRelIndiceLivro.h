#pragma once
// What the book index forms share: the book number, the registration
// locality look-up preset to the office's own (for the books kept per
// locality), the order choice, and the checks and query opening every one
// of them runs.
#include "documents/relatorios/FrmRelatorio.h"

class QButtonGroup;
class TPnlPesquisa;
class TQZ_ValidadorNum;

class TFrmRel_IndiceLivro : public TFrmRelatorio {
    Q_OBJECT
public:
    TFrmRel_IndiceLivro(const QString& p_RotuloLivro, const QStringList& p_Ordens, QWidget* p_Pai,
                        bool p_PorLocalidade = true);

    TQZ_ValidadorNum* QZ_ValidadorNum_Livro;
    TPnlPesquisa* PnlPesquisaLocReg = nullptr;  // none for a book without localities
    QWidget* cxRadioGroupOrdenar;
    QButtonGroup* GrupoOrdem;

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;

protected:
    // The book and locality checks; false after the refusal was shown.
    bool ValidaLivroELocalidade();
    bool ValidaLivro();
    int OrdemEscolhida() const;
    QString LocalidadeChave() const;
    QString LocalidadeDescricao() const;
};
