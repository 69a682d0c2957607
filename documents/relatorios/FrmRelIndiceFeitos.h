#pragma once
// The index of a Livro de Feitos book, printed onto the book's index pages.
// With "Definir campos a serem impressos" the clerk marks, case by case,
// whether the record's book, page and term and the situation are printed;
// only those values are then written, where a full print puts them, onto
// pages already printed.
#include "documents/relatorios/FrmRelatorio.h"

class QTableWidget;
class QToolButton;
class TQZ_CheckBox;

class TFrmRel_IndiceFeitos : public TFrmRelatorio {
    Q_OBJECT
public:
    explicit TFrmRel_IndiceFeitos(QWidget* p_Pai = nullptr);
    static void Registra();
    void FormShow(QObject* Sender) override;
    bool CarregaConsultaRelatorio() override;

    TQZ_ValidadorNum* QZ_ValidadorNum_Livro;
    TQZ_ValidadorNum* QZ_ValidadorNum_Folha;
    TQZ_CheckBox* QZ_CheckBox_DefinirCampos;
    QTableWidget* GrdSelecaoImpressao;
    QToolButton* cxButtonSelecaoSIM;
    QToolButton* cxButtonSelecaoNao;
    // The cases and their marks ("S" print, "N" leave out) while marking.
    TDataSetMemoria Marcacao;

private:
    void DefinirCamposClick(bool p_Marcado);
    void EncerraMarcacao();
    void PreencheGrade();
    void MarcaTodos(const QString& p_Valor);
    void AlternaMarca(int p_Linha, int p_Coluna);
    // The marks go to the report rows of the same case (same ORDEMFEITO).
    void AplicaMarcas();
    QString OrdemImpressa() const;  // the order column the index prints
    QString ComandoIndice(const QString& p_Colunas) const;
    bool m_Encerrando = false;
};
