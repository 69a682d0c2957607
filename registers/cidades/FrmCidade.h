#pragma once
// The cities register form: name, state, country and IBGE code of each
// municipality, with the IBGE code-search page a click away.
#include "shell/cadastro/FrmCadastro.h"

#include <QUrl>

class QLabel;
class TCidadeCTR;
class TQZ_ComboSelecao;
class TQZ_TextEdit;
class TQZ_ValidadorDoc;
class TUCControls;

class TFrmCidade : public TFrmCadastro {
    Q_OBJECT
public:
    explicit TFrmCidade(QWidget* p_Pai = nullptr);

    // Registers the form and its listing by class name.
    static void Registra();
    static constexpr int NUMERO_FORMULARIO = 111;

    TQZ_TextEdit* QZ_TextEdit_Cidade;
    TQZ_ComboSelecao* QZ_ComboSelecao_Estado;
    TQZ_ComboSelecao* QZ_ComboSelecao_Pais;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_CodIBGE;
    QLabel* LblLinkIBGE;
    TUCControls* UCControls;

    void FormCreate(QObject* Sender) override;
    void AtualizaLblEdtCodigo() override;
    void Controller_Para_Tela() override;
    void Tela_Para_Controller() override;
    void GeraListagem() override;

    void QZ_ComboSelecao_EstadoChange();
    void QZ_ComboSelecao_PaisChange();
    void QZ_ValidadorDoc_CodIBGEExit();
    void LblLinkIBGEClick();

    // The code-search page for the configured address and the typed name.
    static QUrl EnderecoConsultaIBGE(const QString& p_Endereco, const QString& p_Cidade);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TCidadeCTR& Cidade() const;
    bool Editando() const { return go_Operacao == opInclusao || go_Operacao == opEdicao; }
    int CodigoSelecionado();
    void AtualizaAjudaCodigo();
};
