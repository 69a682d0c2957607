#pragma once
// The header sheet of each page of a Livro de Feitos book, one sheet per
// page from the first to the last asked.
#include "documents/relatorios/FrmRelatorio.h"

class TfrmFRPreviewCabecalhoFeitos : public TFrmRelatorio {
    Q_OBJECT
public:
    explicit TfrmFRPreviewCabecalhoFeitos(QWidget* p_Pai = nullptr);
    static void Registra();
    void FormShow(QObject* Sender) override;
    bool CarregaConsultaRelatorio() override;

    TQZ_ValidadorNum* QZ_ValidadorNum_Livro;
    TQZ_ValidadorNum* QZ_ValidadorNum_FolhaInicial;
    TQZ_ValidadorNum* QZ_ValidadorNum_FolhaFinal;
};
