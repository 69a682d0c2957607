#pragma once
// The builder of one IBGE export: turns the register rows of the quarter into
// CARTINF records (registration day and month, dates, sex, multiple birth,
// civil status, age unit and the state, municipality and country codes of
// every place), makes the book summaries, and owns the files, deleting the
// old output and packing the new into CARTINF.ZIP.
#include "core/base/DataHora.h"
#include "exports/ibge/ArquivosCARTINF.h"

#include <QString>
#include <QStringList>

// The IBGE codes of a place, kept apart so that each lands in its own field.
struct TCodigosLocalIBGE {
    QString UF;    // two characters
    QString MUN;   // five characters
    QString PAIS;  // three characters, or empty for a country known without code
};

class TIBGE {
public:
    TIBGE();

    TCabecalhoCARTINF& CabecalhoCARTINF() { return m_Cabecalho; }
    TCARTINF01List& CARTINF01() { return m_CARTINF01; }
    TCARTINF02List& CARTINF02() { return m_CARTINF02; }
    TCARTINF03List& CARTINF03() { return m_CARTINF03; }
    TCARTINF04List& CARTINF04() { return m_CARTINF04; }
    TCARTINF10List& CARTINF10() { return m_CARTINF10; }

    std::unique_ptr<TCARTINF01> CARTINF01New() const { return m_CARTINF01.New(); }
    std::unique_ptr<TCARTINF02> CARTINF02New() const { return m_CARTINF02.New(); }
    std::unique_ptr<TCARTINF03> CARTINF03New() const { return m_CARTINF03.New(); }
    std::unique_ptr<TCARTINF04> CARTINF04New() const { return m_CARTINF04.New(); }
    std::unique_ptr<TCARTINF10> CARTINF10New() const { return m_CARTINF10.New(); }

    void AdicionaCartinF01(const QString& p_NUM_LIVRO, const QString& p_NUM_REGLIV, const QString& p_SITUACAO,
                           const QString& p_ADOCAO, TDateTime p_DATAREGISTRO, TDateTime p_DATA_NASC,
                           const QString& p_LOCAL_NASC, const QString& p_CODIBGE_NAS, const QString& p_ESTADO_NASC,
                           const QString& p_PAIS_NASC, const QString& p_GEMEO, const QString& p_TIPOGRAVIDEZ,
                           const QString& p_SEXO, const QString& p_CODIBGE_PAI, const QString& p_ESTADO_PAI,
                           const QString& p_PAIS_PAI, const QString& p_CODIBGE_MAE, const QString& p_ESTADO_MAE,
                           const QString& p_PAIS_MAE, const QString& p_CODIBGE_RES_MAE,
                           const QString& p_ESTADO_RES_MAE, const QString& p_PAIS_RES_MAE,
                           const QString& p_IDADE_GENI, const QString& p_DECL_NASCIMENTO, const QString& p_INDIGENA,
                           const QString& p_NUM_AUTOS);
    void AdicionaCartinF02(const QString& p_NUM_LIVRO, const QString& p_NUM_REGLIV, const QString& p_SITUACAO,
                           const QString& p_LetraLivro, TDateTime p_DataRegistro, TDateTime p_DataCasamento,
                           const QString& p_SexoNoivo, const QString& p_SexoNoiva, const QString& p_EC_Noivo,
                           const QString& p_EC_Noiva, TDateTime p_DataNascNoivo, TDateTime p_DataNascNoiva,
                           const QString& p_CODIBGE_Nasc_Noivo, const QString& p_ESTADO_Nasc_Noivo,
                           const QString& p_PAIS_Nasc_Noivo, const QString& p_CODIBGE_Nasc_Noiva,
                           const QString& p_ESTADO_Nasc_Noiva, const QString& p_PAIS_Nasc_Noiva,
                           const QString& p_CODIBGE_Res_Noivo, const QString& p_ESTADO_Res_Noivo,
                           const QString& p_PAIS_Res_Noivo, const QString& p_CODIBGE_Res_Noiva,
                           const QString& p_ESTADO_Res_Noiva, const QString& p_PAIS_Res_Noiva);
    void AdicionaCartinF03(const QString& p_NUM_LIVRO, const QString& p_NUM_REGLIV, const QString& p_SITUACAO,
                           TDateTime p_DataRegistro, TDateTime p_DataObito, const QString& p_NaturezaObito,
                           const QString& p_LocalFalecimento, const QString& p_Sexo, const QString& p_Idade,
                           const QString& p_UndVida, const QString& p_EstadoCivil, const QString& p_NumDeclaracaoObito,
                           const QString& p_CODIBGE_Res, const QString& p_ESTADO_Res, const QString& p_PAIS_Res,
                           const QString& p_CODIBGE_Nasc, const QString& p_ESTADO_Nasc, const QString& p_PAIS_Nasc);
    void AdicionaCartinF04(const QString& p_NUM_LIVRO, const QString& p_NUM_REGLIV, const QString& p_SITUACAO,
                           TDateTime p_DataRegistro, const QString& p_LocalFalecimento, const QString& p_Sexo,
                           const QString& p_NumDeclaracaoObito, const QString& p_CODIBGE_Nasc,
                           const QString& p_ESTADO_Nasc, const QString& p_PAIS_Nasc, const QString& p_CODIBGE_Nasc_Pai,
                           const QString& p_ESTADO_Nasc_Pai, const QString& p_PAIS_Nasc_Pai,
                           const QString& p_CODIBGE_Nasc_Mae, const QString& p_ESTADO_Nasc_Mae,
                           const QString& p_PAIS_Nasc_Mae, const QString& p_CODIBGE_Res_Mae,
                           const QString& p_ESTADO_Res_Mae, const QString& p_PAIS_Res_Mae, int p_IdadeMae,
                           const QString& p_PeriodoGestacao, const QString& p_Gemeo);
    // p_REG_VALIDOS counts every entry of the book, the cancelled included.
    void AdicionaCartinF10(const QString& p_TRIM_PESQUISA, const QString& p_ANO_PESQUISA, const QString& p_LETRA_LIVRO,
                           int p_NUM_LIVRO, int p_PRI_TRIMES, int p_ULT_TRIMES, int p_REG_VALIDOS,
                           int p_REG_CANCELADOS, int p_REPETIDOS);

    // A city by its IBGE code, state abbreviation and country name: a
    // Brazilian city gives its state, its municipality and "999"; a place
    // abroad "98", "99999" and the country's code; a place without a city,
    // of state "**" or of a state unknown to IBGE "99" or "59", "99999", "999".
    static TCodigosLocalIBGE Retorna_UF_MUN_PAIS(const QString& p_COD_IBGE, const QString& p_SiglaUF,
                                                 const QString& p_NomePais, bool p_ExportandoIBGE);
    // The country's code from the country table; "999" (or "076" outside the
    // IBGE export) for Brazil and an empty name, "999" for a name not in it.
    static QString RetornaCOD_PAIS(const QString& p_PAIS, bool p_ExportandoIBGE);

    // Deletes the five files and CONTROLE.SIS, and CARTINF.ZIP with p_DelZip;
    // files that are not there are skipped.
    void DeletaArquivoCARTINF(bool p_DelZip) const;
    // Writes the empty CONTROLE.SIS; raises EArquivoCARTINF.
    void GeraControleSIS() const;
    // CARTINF.ZIP with the five files and CONTROLE.SIS, in that order.
    bool CompactaArquivoCARTINF() const;

    static inline const QString ARQUIVO_CONTROLE = QStringLiteral("CONTROLE.SIS");
    static inline const QString ARQUIVO_ZIP = QStringLiteral("CARTINF.ZIP");

private:
    static QString RetornaCOD_UF(const QString& p_NomePais, const QString& p_SiglaUF);
    static QString RetornaCOD_MUN(const QString& p_CodUF, const QString& p_COD_IBGE);
    QStringList NomesArquivos() const;

    TCabecalhoCARTINF m_Cabecalho;
    TCARTINF01List m_CARTINF01;
    TCARTINF02List m_CARTINF02;
    TCARTINF03List m_CARTINF03;
    TCARTINF04List m_CARTINF04;
    TCARTINF10List m_CARTINF10;
};
