#pragma once
// The quarterly statistics files for IBGE: the common line header, one record
// and one list per file kind, and the fixed-width writer that one layout
// table per kind drives. Lines are windows-1252 bytes ending in CR LF.
#include <QString>

#include <memory>
#include <stdexcept>
#include <vector>

// The folder, the five file names and the six fields every line starts with.
class TCabecalhoCARTINF {
public:
    QString CAMINHO_ARQUIVO;  // ends with a path separator
    QString ARQUIVO_CARTINF01 = QStringLiteral("CARTINF01.TXT");
    QString ARQUIVO_CARTINF02 = QStringLiteral("CARTINF02.TXT");
    QString ARQUIVO_CARTINF03 = QStringLiteral("CARTINF03.TXT");
    QString ARQUIVO_CARTINF04 = QStringLiteral("CARTINF04.TXT");
    QString ARQUIVO_CARTINF10 = QStringLiteral("CARTINF10.TXT");
    QString TRIM_PESQUISA;  // "1" to "4"
    QString ANO_PESQUISA;   // the year's last two digits
    QString UF_PESQUISA;
    QString MUN_PESQUISA;
    QString DIST_PESQUISA;
    QString COD_CARTORIO;
};

// A file that could not be written (folder missing, disk full, file locked).
class EArquivoCARTINF : public std::runtime_error {
public:
    EArquivoCARTINF(const QString& p_Arquivo, const QString& p_Motivo)
        : std::runtime_error(QStringLiteral("%1: %2").arg(p_Arquivo, p_Motivo).toStdString())
        , m_Arquivo(p_Arquivo)
        , m_Motivo(p_Motivo)
    {
    }
    const QString& Arquivo() const { return m_Arquivo; }
    const QString& Motivo() const { return m_Motivo; }

private:
    QString m_Arquivo;
    QString m_Motivo;
};

// T: the value, blanks on the right, cut to the width. N: trimmed, "0" on
// the left, cut to the width; empty, the width in "9".
enum class TRegraCARTINF { T, N };

template <class TRegistro>
struct TCampoCARTINF {
    QString TRegistro::*valor;
    int largura;
    TRegraCARTINF regra;
};

struct TCARTINF01 {
    QString NUM_LIVRO, NUM_REGLIV, DATAREGDIA, DATAREGMES, DATA_NASC, LOCAL_NASC, COD_UF_NASC, COD_MUNIC_NASC, GEMEO,
        SEXO, COD_UF_NASC_PAI, COD_PAIS_NASC_PAI, COD_UF_NASC_MAE, COD_PAIS_NASC_MAE, COD_UF_RES_MAE, COD_MUNIC_RES_MAE,
        COD_PAIS_RES_MAE, IDADE_GENI, DN;
    static const std::vector<TCampoCARTINF<TCARTINF01>>& Layout();
};

// Spouse 1 is the groom, spouse 2 the bride.
struct TCARTINF02 {
    QString NUM_LIVRO, NUM_REGLIV, DATAREGDIA, DATAREGMES, DATA_CASAM, SEXO_CONJ1, SEXO_CONJ2, ESTCIV_CONJ1,
        ESTCIV_CONJ2, DATA_NASC_CONJ1, DATA_NASC_CONJ2, COD_UF_NASC_CONJ1, COD_MUNIC_NASC_CONJ1, COD_PAIS_NASC_CONJ1,
        COD_UF_NASC_CONJ2, COD_MUNIC_NASC_CONJ2, COD_PAIS_NASC_CONJ2, COD_UF_RES_CONJ1, COD_MUNIC_RES_CONJ1,
        COD_PAIS_RES_CONJ1, COD_UF_RES_CONJ2, COD_MUNIC_RES_CONJ2, COD_PAIS_RES_CONJ2;
    static const std::vector<TCampoCARTINF<TCARTINF02>>& Layout();
};

struct TCARTINF03 {
    QString NUM_LIVRO, NUM_REGLIV, DATAREGDIA, DATAREGMES, DATA_OBITO, NATUREZA, LOCAL, COD_UF_RES, COD_MUNIC_RES,
        COD_PAIS_RES, SEXO, IDADE, TIPO_TEMPO, EST_CIV, COD_UF_NASC, COD_PAIS_NASC, NUM_DO;
    static const std::vector<TCampoCARTINF<TCARTINF03>>& Layout();
};

struct TCARTINF04 {
    QString NUM_LIVRO, NUM_REGLIV, DATAREGDIA, DATAREGMES, LOCAL_NASC, COD_UF_NASC, COD_MUNIC_NASC, GEMEO, SEXO,
        COD_UF_NAT_PAI, COD_PAIS_NAC_PAI, COD_UF_NAT_MAE, COD_PAIS_NAC_MAE, COD_UF_RES_MAE, COD_MUNIC_RES_MAE,
        COD_PAIS_RES_MAE, IDADE_GENI, GESTACAO, DOF;
    static const std::vector<TCampoCARTINF<TCARTINF04>>& Layout();
};

// One book of one kind in the quarter. Its TRIM_PESQUISA and ANO_PESQUISA are
// not written: the line header comes from TCabecalhoCARTINF.
struct TCARTINF10 {
    QString TRIM_PESQUISA, ANO_PESQUISA, NUM_LIVRO, PRI_TRIMES, ULT_TRIMES, TNASCIDOS, TCASAMENTO, TOBITOS,
        TOBITOS_FE, ANULADOS, REPETIDOS;
    static const std::vector<TCampoCARTINF<TCARTINF10>>& Layout();
};

// The records of one file, owned, in the order they were added.
template <class TRegistro>
class TListaCARTINF {
public:
    // A new empty record, not yet in the list.
    std::unique_ptr<TRegistro> New() const { return std::make_unique<TRegistro>(); }
    TRegistro& Add(std::unique_ptr<TRegistro> p_Registro)
    {
        m_Registros.push_back(std::move(p_Registro));
        return *m_Registros.back();
    }
    int Count() const { return int(m_Registros.size()); }
    TRegistro& GetItem(int p_Indice) const { return *m_Registros.at(size_t(p_Indice)); }
    void SetItem(int p_Indice, std::unique_ptr<TRegistro> p_Registro)
    {
        m_Registros.at(size_t(p_Indice)) = std::move(p_Registro);
    }
    TRegistro& Items(int p_Indice) const { return GetItem(p_Indice); }

protected:
    // (Re)writes the file, one line per record; raises EArquivoCARTINF.
    bool Grava(const TCabecalhoCARTINF& p_Cabecalho, const QString& p_NomeArquivo, bool p_CabecalhoComZeros,
               bool p_MarcaCancelados) const;

private:
    std::vector<std::unique_ptr<TRegistro>> m_Registros;
};

class TCARTINF01List : public TListaCARTINF<TCARTINF01> {
public:
    bool GravaCARTINF01(const TCabecalhoCARTINF& o_Cabecalho) const;
};
class TCARTINF02List : public TListaCARTINF<TCARTINF02> {
public:
    bool GravaCARTINF02(const TCabecalhoCARTINF& o_Cabecalho) const;
};
class TCARTINF03List : public TListaCARTINF<TCARTINF03> {
public:
    bool GravaCARTINF03(const TCabecalhoCARTINF& o_Cabecalho) const;
};
class TCARTINF04List : public TListaCARTINF<TCARTINF04> {
public:
    bool GravaCARTINF04(const TCabecalhoCARTINF& o_Cabecalho) const;
};
class TCARTINF10List : public TListaCARTINF<TCARTINF10> {
public:
    bool GravaCARTINF10(const TCabecalhoCARTINF& o_Cabecalho) const;
};
