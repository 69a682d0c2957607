#pragma once
// The office-data cache: the court's acts with their seal class, the
// registration localities, the active clerks, the nationalities and the
// cities, loaded once after the login and kept for the run. Every look-up
// scans memory in load order (first match wins); none reaches the database.
// Rows changed while the program runs are seen after the next start.
#include "acts/memoria/ItensMemoria.h"
#include "registers/listas/ListasLocais.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QComboBox;
class TAtos_TJCTR;
class TQZ_ComboSelecao;

// The title shown beside a clerk's name.
enum TTipoCargoMemory { tcRegistroCivil, tcTabelionato };
// The cached tables a look-up panel can be filled from.
enum TMemoryTabela { tmtCidade, tmtLocalidadeRegistro, tmtNacionalidade };

// What MostraDados_TabMemory writes into a look-up panel: the code edit,
// the description, the chosen key and the further columns. A field the
// table does not fill keeps the value the caller put in.
struct TRetornoPesquisaMemoria {
    QString PesquisaComboEdit;
    QString PesquisaStaticText;
    QString Result_Primary_Key1;
    QString RetornoCampo1, RetornoCampo2, RetornoCampo3, RetornoCampo4, RetornoCampo5;
};

class TDadosCartorioMemoria {
public:
    // The cache; the first call creates it and loads the five lists (a
    // database error passes to the caller and nothing is kept).
    static TDadosCartorioMemoria* GetInstance();
    // Drops the cache: the next GetInstance loads again (a new database).
    static void Libera();

    const std::vector<TMemoryAtosTJ>& ListaAtosTJ() const { return m_Atos; }
    const std::vector<TMemoryLocalidadeRegistro>& ListaLocalidades() const { return m_Localidades; }
    const std::vector<TMemoryEscreventes>& ListaEscreventes() const { return m_Escreventes; }
    const std::vector<TMemoryNacionalidades>& ListaNacionalidades() const { return m_Nacionalidades; }
    const std::vector<TMemoryCidades>& ListaCidades() const { return m_Cidades; }
    // The doctors, places of death and declarants of the file-server folder,
    // read from their files on demand (each Carrega... reads its file again).
    TListasLocais& ListasLocais();

    // Copies the cached act of that court code into p_Objeto (value, seal,
    // flags and receipt text; the rest of the object is left as it was).
    bool LocalizaRegistroAtoTJ(TAtos_TJCTR& p_Objeto, int p_CodigoAto) const;
    // The same by ID_ATO, leaving DESCRICAORECIBO as it was.
    bool LocalizaRegistroAtoTJ_ID_ATO(TAtos_TJCTR& p_Objeto, int p_ID_Ato) const;
    QString AtosTJ_LetraSelo(int p_CodAtoTJ) const;
    Currency AtosTJ_ValorSelo(int p_CodAtoTJ) const;

    // Items "code - summary" of the cached acts whose code is one of the
    // comma-separated p_ListaDeAtos, after p_DisplayInicial (data -1); the
    // item data is the act's code. Selects p_AtoPadrao's item, or the first.
    void CarregaAtosTJComboBox(QComboBox& p_ObjComboBox, const QString& p_ListaDeAtos,
                               const QString& p_DisplayInicial, bool p_CarregarSePreenchido,
                               const QString& p_AtoPadrao = QString()) const;
    // The same acts as entries "ID_ATO | code - summary".
    void CarregaAtosQZ_ComboSelecao(TQZ_ComboSelecao& p_ObjQZ_ComboSelecao, const QString& p_ListaDeAtos,
                                    const QString& p_DisplayInicial, bool p_CarregarSePreenchido) const;
    // The clerks who may sign, "name - title", data CODESCREVENTE.
    void CarregaEscreventesComboBox(QComboBox& p_ObjComboBox, TTipoCargoMemory p_TipoCargo,
                                    const QString& p_DisplayInicial, bool p_CarregarSePreenchido) const;

    // Fills p_Painel from the cached table for the typed code. False (and
    // p_Painel untouched) for a code that is empty, not a number, 0 or
    // below, or not cached.
    bool MostraDados_TabMemory(TMemoryTabela p_Tabela, const QString& p_Codigo,
                               TRetornoPesquisaMemoria& p_Painel) const;

    // The locality's office code and incorporation date; the code is
    // cleared first, and for a locality not cached the date is not written.
    void RetornaCodServentiaLocalidade(int p_CodLocalidade, QString& p_CodServentia,
                                       TDateTime& p_Data_Incorporacao) const;
    // CODCIDADE of the city by name (accents ignored, case kept) and state;
    // 0 when no city matches.
    int RetornaCodCidade_TabMemory(const QString& p_Cidade, const QString& p_Estado) const;

    // The codes of a comma-separated act list ("501, 502"); parts that are
    // no number are skipped.
    static QList<int> CodigosDaLista(const QString& p_ListaDeAtos);

private:
    TDadosCartorioMemoria() = default;
    void CarregaAtosTJ();
    void CarregaLocalidades();
    void CarregaEscreventes();
    void CarregaNacionalidades();
    void CarregaCidades();
    const TMemoryAtosTJ* AtoPorCodigo(int p_CodigoAto) const;

    std::vector<TMemoryAtosTJ> m_Atos;
    std::vector<TMemoryLocalidadeRegistro> m_Localidades;
    std::vector<TMemoryEscreventes> m_Escreventes;
    std::vector<TMemoryNacionalidades> m_Nacionalidades;
    std::vector<TMemoryCidades> m_Cidades;
    std::unique_ptr<TListasLocais> m_ListasLocais;
};
