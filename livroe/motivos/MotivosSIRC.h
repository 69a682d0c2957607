#pragma once
// The fixed motive tables of the annotations, one per record kind (birth,
// marriage, death) and annotation kind (averbação, anotação): the code an
// annotation stores in MOTIVO, the text its form shows and the key the SIRC
// movement file carries. A code means something only within its table.
#include <QString>

#include <memory>
#include <vector>

class TQZ_ComboSelecao;

class TMotivo {
public:
    TMotivo(const QString& p_CodMotivo, const QString& p_SiglaSIRC, const QString& p_Descricao);

    QString CODMOTIVO;
    QString SIGLA_SIRC;
    QString DESCRICAO;
};

// One instance for the program; the tables never change once filled.
class TMotivosSIRC {
public:
    using TListaMotivos = std::vector<std::unique_ptr<TMotivo>>;

    static TMotivosSIRC& GetInstance();

    // Fill the combo with one table, in its own order ("99" where it
    // stands), each entry code, " | " and text, after p_DisplayInicial when
    // that is given.
    void CarregaAverbaNasc_ComboSelecao(TQZ_ComboSelecao& p_ObjQZ_ComboSelecao, const QString& p_DisplayInicial);
    void CarregaAnotacNasc_ComboSelecao(TQZ_ComboSelecao& p_ObjQZ_ComboSelecao, const QString& p_DisplayInicial);
    void CarregaAverbaCasa_ComboSelecao(TQZ_ComboSelecao& p_ObjQZ_ComboSelecao, const QString& p_DisplayInicial);
    void CarregaAnotacCasa_ComboSelecao(TQZ_ComboSelecao& p_ObjQZ_ComboSelecao, const QString& p_DisplayInicial);
    void CarregaAverbaObito_ComboSelecao(TQZ_ComboSelecao& p_ObjQZ_ComboSelecao, const QString& p_DisplayInicial);
    void CarregaAnotacObito_ComboSelecao(TQZ_ComboSelecao& p_ObjQZ_ComboSelecao, const QString& p_DisplayInicial);

    // The SIRC key of the motive whose code is exactly p_CodMotivo; empty
    // when the table has none, or "OUTROS" when p_RetornaDefaultOutros.
    QString RetornaSiglaMotivoAverbaNasc(const QString& p_CodMotivo, bool p_RetornaDefaultOutros) const;
    QString RetornaSiglaMotivoAnotaNasc(const QString& p_CodMotivo, bool p_RetornaDefaultOutros) const;
    QString RetornaSiglaMotivoAverbaCasa(const QString& p_CodMotivo, bool p_RetornaDefaultOutros) const;
    QString RetornaSiglaMotivoAnotaCasa(const QString& p_CodMotivo, bool p_RetornaDefaultOutros) const;
    QString RetornaSiglaMotivoAverbaObito(const QString& p_CodMotivo, bool p_RetornaDefaultOutros) const;
    QString RetornaSiglaMotivoAnotaObito(const QString& p_CodMotivo, bool p_RetornaDefaultOutros) const;

    // The tables themselves, in their order.
    const TListaMotivos& AverbaNasc() const { return FAverbaNasc; }
    const TListaMotivos& AnotacNasc() const { return FAnotacNasc; }
    const TListaMotivos& AverbaCasa() const { return FAverbaCasa; }
    const TListaMotivos& AnotacCasa() const { return FAnotacCasa; }
    const TListaMotivos& AverbaObito() const { return FAverbaObito; }
    const TListaMotivos& AnotacObito() const { return FAnotacObito; }

private:
    TMotivosSIRC();
    TMotivosSIRC(const TMotivosSIRC&) = delete;
    TMotivosSIRC& operator=(const TMotivosSIRC&) = delete;

    static void CarregaCombo(const TListaMotivos& p_Lista, TQZ_ComboSelecao& p_Combo, const QString& p_DisplayInicial);
    static QString RetornaSigla(const TListaMotivos& p_Lista, const QString& p_CodMotivo, bool p_RetornaDefaultOutros);

    TListaMotivos FAverbaNasc, FAnotacNasc, FAverbaCasa, FAnotacCasa, FAverbaObito, FAnotacObito;
};
