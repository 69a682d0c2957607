#pragma once
// The registers of the natures and the situations of cases, on the
// name-register form: the description, and the status chosen only while
// altering (a new record is active). A nature supplied with the system is
// never altered.
#include "registers/pequenos/FrmCadastroNome.h"

class TQZ_ComboSelecao;

// The name form with the status combo both registers share.
class TFrmFeitosComStatus : public TFrmCadastroNome {
    Q_OBJECT
public:
    TFrmFeitosComStatus(const TDescricaoCadastroNome& p_Descricao, TFabrica p_Vazio, TFabrica p_Novo,
                        TCarrega p_Carrega, const char* p_LegendaStatus, QWidget* p_Pai);
    TQZ_ComboSelecao* QZ_ComboSelecao_Status;

protected:
    void MostraCampos() override;
    void LeCampos() override;
};

class TFrmFeitosNatureza : public TFrmFeitosComStatus {
    Q_OBJECT
public:
    explicit TFrmFeitosNatureza(QWidget* p_Pai = nullptr);
    static constexpr int NUMERO_FORMULARIO = 200;
    bool LiberadoIncluirAlterar(TOperacao p_Operacao) override;
};

class TFrmFeitosSituacao : public TFrmFeitosComStatus {
    Q_OBJECT
public:
    explicit TFrmFeitosSituacao(QWidget* p_Pai = nullptr);
    static constexpr int NUMERO_FORMULARIO = 205;
};
