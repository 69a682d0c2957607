#pragma once
// The progress entries of one case of the Livro de Feitos, opened from the
// cases form with the item "NOVO" (the case's key and its status): the grid
// lists that case's entries newest first, and a finished case takes no new
// one.
#include "shell/cadastro/FrmCadastro.h"

class TFeito_AndamentoCTR;
class TMultiStrHolder;
class TPnlPesquisa;
class TQZComboDinamico;
class TQZ_DateEdit;
class TQZ_TextEdit;
class TUCControls;

class TFrmFeitoAndamento : public TFrmCadastro {
    Q_OBJECT
public:
    explicit TFrmFeitoAndamento(QWidget* p_Pai = nullptr);
    static void Registra();
    static constexpr int NUMERO_FORMULARIO = 225;

    TQZ_DateEdit* QZ_DateEdit_Data;
    TPnlPesquisa* PnlPesquisaEscreve;
    TQZComboDinamico* QZ_ComboDinamico_Situacao;
    TQZ_TextEdit* QZ_TextEdit_Historico;
    TMultiStrHolder* JvMultiStringHolder_Acao;
    TUCControls* UCControls;

    // The case whose entries the form shows (0: none).
    int CodigoFeito() const { return m_CodFeito; }

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void CarregaVariaveisSQL() override;
    void AtualizaLblEdtCodigo() override;
    void Controller_Para_Tela() override;
    void Tela_Para_Controller() override;
    bool CarregaConsultaDoRegistro(TOperacao p_OperacaoAoGravar) override;
    void GeraListagem() override;

private:
    TFeito_AndamentoCTR& Andamento() const;
    int ChaveSelecionada();
    int m_CodFeito = 0;
};
