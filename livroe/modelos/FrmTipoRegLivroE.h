#pragma once
// The register of the Livro E registration types: description, status and
// the model proposed with the type. The system's own types are never altered.
#include "registers/pequenos/FrmCadastroNome.h"

class TPnlPesquisa;
class TQZ_ComboSelecao;

class TFrmTipoRegLivroE : public TFrmCadastroNome {
    Q_OBJECT
public:
    explicit TFrmTipoRegLivroE(QWidget* p_Pai = nullptr);
    static constexpr int NUMERO_FORMULARIO = 307;

    TQZ_ComboSelecao* QZ_ComboSelecao_Status;
    TPnlPesquisa* PnlPesquisaModelo;

    void FormCreate(QObject* Sender) override;
    bool LiberadoIncluirAlterar(TOperacao p_Operacao) override;

protected:
    void MostraCampos() override;
    void LeCampos() override;
};
