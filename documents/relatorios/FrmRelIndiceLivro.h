#pragma once
// What the book index forms share: the book number, the registration
// locality look-up preset to the office's own, the order choice, and the
// checks and query opening every one of them runs.
#include "shell/relatorios/FrmFRPreview.h"

class QButtonGroup;
class QFormLayout;
class TPnlPesquisa;
class TQZ_ValidadorNum;

class TFrmRel_IndiceLivro : public TfrmFRPreview {
    Q_OBJECT
public:
    TFrmRel_IndiceLivro(const QString& p_RotuloLivro, const QStringList& p_Ordens, QWidget* p_Pai);

    TQZ_ValidadorNum* QZ_ValidadorNum_Livro;
    TPnlPesquisa* PnlPesquisaLocReg;
    QWidget* cxRadioGroupOrdenar;
    QButtonGroup* GrupoOrdem;

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;

protected:
    QFormLayout* m_Parametros;
    // The book and locality checks; false after the refusal was shown.
    bool ValidaLivroELocalidade();
    // Closes the dataset, runs the query and binds the report to it.
    void AbreConsulta(const QString& p_Sql);
    int OrdemEscolhida() const;
    QString LocalidadeChave() const;
    QString LocalidadeDescricao() const;
};
