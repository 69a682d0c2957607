#pragma once
// The small button beside a person's name: it searches every person already
// recorded and holds the captured person's data for the form to copy.
#include "core/base/DataHora.h"

#include <QPushButton>

#include <functional>

class TCopiarPessoas : public QPushButton {
    Q_OBJECT
public:
    explicit TCopiarPessoas(QWidget* p_Pai = nullptr);

    // Searched as soon as the search window opens; blank: no search.
    QString NOME_A_PESQUISAR;
    // The form's own click handler; without one a click only searches.
    std::function<void()> OnClick;

    void BtBtnCopiarPessoasClick();

    bool Result() const { return FResult; }
    const QString& NOME() const { return FNOME; }
    const QString& CPF() const { return FCPF; }
    const QString& RG() const { return FRG; }
    const QString& RG_SIGLAORGAO() const { return FRG_SIGLAORGAO; }
    const QString& RG_UF() const { return FRG_UF; }
    const QString& DOCUMENTO() const { return FDOCUMENTO; }
    const QString& ENDERECO() const { return FENDERECO; }
    const QString& NUMEROPREDIO() const { return FNUMEROPREDIO; }
    const QString& COMPLEMENTO() const { return FCOMPLEMENTO; }
    const QString& BAIRRO() const { return FBAIRRO; }
    const QString& CEP() const { return FCEP; }
    const QString& PROFISSAO() const { return FPROFISSAO; }
    const QString& SEXO() const { return FSEXO; }
    const QString& ESTADOCIVIL() const { return FESTADOCIVIL; }
    const QString& NOMEPAI() const { return FNOMEPAI; }
    const QString& NOMEMAE() const { return FNOMEMAE; }
    const QString& TELEFONE1() const { return FTELEFONE1; }
    const QString& TELEFONE2() const { return FTELEFONE2; }
    const QString& DDD1() const { return FDDD1; }
    const QString& DDD2() const { return FDDD2; }
    const QString& CNH() const { return FCNH; }
    const QString& CNH_UF() const { return FCNH_UF; }
    const QString& EMAIL() const { return FEMAIL; }
    TDateTime RG_DATA_EXPEDICAO() const { return FRG_DATA_EXPEDICAO; }
    TDateTime DATANASC() const { return FDATANASC; }
    TDateTime CNH_DATAEXP() const { return FCNH_DATAEXP; }
    TDateTime CNH_VALIDADE() const { return FCNH_VALIDADE; }
    int CIDADENASC() const { return FCIDADENASC; }
    int CIDADERESID() const { return FCIDADERESID; }
    int CODNACAO() const { return FCODNACAO; }

    // The search's column titles, in the order of its columns.
    static QStringList TitulosColunas();

private:
    bool FResult = false;
    QString FNOME, FCPF, FRG, FRG_SIGLAORGAO, FRG_UF, FDOCUMENTO, FENDERECO, FNUMEROPREDIO, FCOMPLEMENTO, FBAIRRO,
        FCEP, FPROFISSAO, FSEXO, FESTADOCIVIL, FNOMEPAI, FNOMEMAE, FTELEFONE1, FTELEFONE2, FDDD1, FDDD2, FCNH,
        FCNH_UF, FEMAIL;
    TDateTime FRG_DATA_EXPEDICAO, FDATANASC, FCNH_DATAEXP, FCNH_VALIDADE;
    int FCIDADENASC = 0, FCIDADERESID = 0, FCODNACAO = 0;
};
