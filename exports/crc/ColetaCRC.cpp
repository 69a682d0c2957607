/*
 * Copies the marked rows of six loaded lists into the builder. The collectors share one walk,
 * Coleta, which moves the dataset's cursor from row to row and calls a lambda without arguments;
 * the lambda reads the row the cursor stands on through TLeitor and hands a parameter record to an
 * adder. Regular entries pass their registry number through the Matricula functions, which may
 * build it, while transcriptions take it as stored. Successive collectors can fill the same
 * builder, so the caller adds up their counts.
 */
#include "exports/crc/ColetaCRC.h"

#include "birth/nascimento/NascimentoCTR.h"
#include "core/base/Datas.h"
#include "core/data/DataSetMemoria.h"
#include "death/ObitoCTR.h"
#include "entries/comum/RegrasRegistroCivil.h"
#include "exports/crc/AdicionaCRC.h"
#include "exports/crc/CRC_ZuzAdadi.h"
#include "marriage/casamento/CasamentoCTR.h"

#include <QWidget>

namespace ColetaCRC {

namespace {

// Does two things: trims the number in the caller's variable, and tells whether one has to be
// built. That is so only when nothing is left after trimming and the date's value is above zero,
// so a number made of blanks counts as missing, while an entry without a date keeps its empty
// number.
bool Precisa(QString& p_Matricula, TDateTime p_DataRegistro)
{
    p_Matricula = p_Matricula.trimmed();
    return p_Matricula.isEmpty() && p_DataRegistro.Valor() > 0;
}

// Holds the grid and, whatever way the walk ends, brings the list back to
// its first row and releases the grid.
class TGuardaLista {
public:
    // Remembers whether the grid was updating before switching it off, so a grid that was already
    // held stays held afterwards. A null grid gives false and is then left alone.
    TGuardaLista(TDataSetMemoria& p_Lista, QWidget* p_Grade)
        : m_Lista(p_Lista)
        , m_Grade(p_Grade)
        , m_Atualizava(p_Grade && p_Grade->updatesEnabled())
    {
        if (m_Grade)
            m_Grade->setUpdatesEnabled(false);
    }
    // Runs on a normal end and on an exception from the adder alike. The row moves back while the
    // grid is still held, so the jump is not painted; a list that is not open has no row to go to.
    ~TGuardaLista()
    {
        if (m_Lista.Ativo())
            m_Lista.Primeiro();
        if (m_Grade)
            m_Grade->setUpdatesEnabled(m_Atualizava);
    }
    // A copy would restore the list and the grid a second time, at the end of its own life.
    TGuardaLista(const TGuardaLista&) = delete;
    TGuardaLista& operator=(const TGuardaLista&) = delete;

private:
    TDataSetMemoria& m_Lista;
    QWidget* m_Grade;
    bool m_Atualizava;
};

// Calls p_Adiciona for each "SIM" row; the count of those.
template <class TAdiciona>
int Coleta(TDataSetMemoria& p_Lista, QWidget* p_Grade, TAdiciona p_Adiciona)
{
    // Made before the open check, so the grid is released on the early return too.
    TGuardaLista guarda(p_Lista, p_Grade);
    int n = 0;
    if (!p_Lista.Ativo())
        return 0;
    // The adder must leave the cursor where it is, because the loop steps on from the current row.
    // Rows marked SIM, NAO, SIM give two calls and a result of 2.
    for (p_Lista.Primeiro(); !p_Lista.Fim(); p_Lista.Proximo()) {
        // An exact comparison: other case or surrounding blanks leave the row out.
        if (p_Lista.CampoPorNome(QStringLiteral("ENVIAR")).ComoTexto() != QLatin1String("SIM"))
            continue;
        p_Adiciona();
        ++n;
    }
    return n;
}

// Reads fields of the list's current row by column name, as text, integer or date. It holds a
// reference and no row of its own, so one reader made before the walk serves each row in turn.
struct TLeitor {
    TDataSetMemoria& l;
    QString T(const char* p_Campo) const { return l.CampoPorNome(QString::fromLatin1(p_Campo)).ComoTexto(); }
    int I(const char* p_Campo) const { return l.CampoPorNome(QString::fromLatin1(p_Campo)).ComoInteiro(); }
    TDateTime D(const char* p_Campo) const { return l.CampoPorNome(QString::fromLatin1(p_Campo)).ComoDataHora(); }
};

}  // namespace

QString MatriculaNascimento(const QString& p_Matricula, TDateTime p_DataRegistro, int p_CodLocalidade, int p_Livro,
                            int p_Folha, int p_Termo)
{
    // Works on a copy because Precisa trims its argument. The trimmed text is the result even when
    // nothing is built: 123 with blanks around it comes back as 123.
    QString m = p_Matricula;
    if (Precisa(m, p_DataRegistro))
        m = RegrasRegistroCivil::MontaMatriculaRegistro(TNascimentoCTR::Especie(), p_DataRegistro, p_CodLocalidade,
                                                        p_Livro, p_Folha, p_Termo);
    return m;
}

// The book's letter decides the kind that goes into a built number. With a number already stored,
// the letter and the book, leaf and term numbers have no effect.
QString MatriculaCasamento(const QString& p_Matricula, TDateTime p_DataRegistro, const QString& p_LetraLivro,
                           int p_CodLocalidade, int p_Livro, int p_Folha, int p_Termo)
{
    QString m = p_Matricula;
    if (Precisa(m, p_DataRegistro))
        m = RegrasRegistroCivil::MontaMatriculaRegistro(TCasamentoCTR::EspecieDoLivro(p_LetraLivro), p_DataRegistro,
                                                        p_CodLocalidade, p_Livro, p_Folha, p_Termo);
    return m;
}

// Here the p_Natimorto text decides the kind, so it has to come from the same row as the date and
// the book numbers.
QString MatriculaObito(const QString& p_Matricula, TDateTime p_DataRegistro, const QString& p_Natimorto,
                       int p_CodLocalidade, int p_Livro, int p_Folha, int p_Termo)
{
    QString m = p_Matricula;
    if (Precisa(m, p_DataRegistro))
        m = RegrasRegistroCivil::MontaMatriculaRegistro(TObitoCTR::Especie(p_Natimorto), p_DataRegistro,
                                                        p_CodLocalidade, p_Livro, p_Folha, p_Termo);
    return m;
}

// One parameter record is built per marked row, so nothing carries over from the row before. Many
// columns have other names than the parameters they fill, so a column renamed in the list must be
// matched here by hand.
int ColetaNascimentos(TDataSetMemoria& p_Lista, QWidget* p_Grade, TCRC_ZUZADADI& p_Builder, const QString& p_CNS)
{
    const TLeitor r{p_Lista};
    return Coleta(p_Lista, p_Grade, [&] {
        TParametrosNascimentoCRC p;
        // Sets regular births apart from the transcribed ones, which go through the same adder
        // with TN.
        p.TipoRegistro = QStringLiteral("RN");
        p.NUMERO_CNJ = p_CNS;
        p.NOME_REGISTRADO = r.T("NOME");
        p.NOME_PAI = r.T("NOMEPAI");
        p.NOME_MAE = r.T("NOMEMAE");
        // The date is the column that also fills DATA_REGISTRO, while locality, book, leaf and
        // term come from the columns prefixed O_.
        p.MATRICULA = MatriculaNascimento(r.T("MATRICULA"), r.D("DATAREGISTRO"), r.I("O_CODLOCALIDADE"),
                                          r.I("O_LIVRO"), r.I("O_FOLHA"), r.I("O_TERMO"));
        p.DATA_NASC = r.D("DATANASC");
        p.DATA_REGISTRO = r.D("DATAREGISTRO");
        p.DNV = r.T("REG_NASC_VIVO");
        p.HORANASC = r.D("HORANASC");
        p.SEXO = r.T("SEXO");
        p.GEMEO = r.T("GEMEO");
        p.NUM_GEMEOS = r.I("TIPOGRAVIDEZ");
        p.IBGEMUNNASC = r.T("IBGEMUNNASC");
        p.PAISNASC = r.T("PAISNASC");
        p.DATANASC_PAI = r.D("DATANASC_PAI");
        p.IDADEPAI = r.I("IDADEPAI");
        p.IBGERESPAI = r.T("IBGERESPAI");
        p.ENDERECO_PAI = r.T("ENDERECO_PAI");
        p.NUMEROPREDIO_PAI = r.T("NUMEROPREDIO_PAI");
        p.BAIRRO_PAI = r.T("BAIRRO_PAI");
        p.PAINASCIONAL = r.T("PAINASCIONAL");
        p.IBGENATPAI = r.T("IBGENATPAI");
        p.DATANASC_MAE = r.D("DATANASC_MAE");
        p.IDADEMAE = r.I("IDADEMAE");
        p.IBGERESMAE = r.T("IBGERESMAE");
        // The list names the mother's address columns without a suffix, unlike the father's, which
        // end in _PAI.
        p.ENDERECO_MAE = r.T("ENDERECO");
        p.NUMEROPREDIO_MAE = r.T("NUMEROPREDIO");
        p.BAIRRO_MAE = r.T("BAIRRO");
        p.MAENACIONAL = r.T("MAENASCIONAL");
        p.IBGENATMAE = r.T("IBGENATMAE");
        p.OBSERVACAO = r.T("OBSERVACAO");
        p.CodLocalNascimento = r.T("LOCALNASCIMENTO");
        p.CIDADENASCPAI = r.T("CIDADENASCPAI");
        p.CIDADENASCMAE = r.T("CIDADENASCMAE");
        p.CPF_REGISTRADO = r.T("CPF_REGISTRADO");
        p.PAI_CPF = r.T("O_PAI_CPF");
        p.MAE_CPF = r.T("O_MAE_CPF");
        AdicionaRegistroNASCIMENTO(p_Builder, p);
    });
}

namespace {
// The columns both marriage lists share, the groom's side first.
void ConjugesCasamento(const TLeitor& r, TParametrosCasamentoCRC& p)
{
    // Conjuge 1 takes the groom's columns and conjuge 2 the bride's, the same way round as the
    // names set by both callers. Both lists must therefore offer these column names. Names,
    // registry number, marriage and registration dates and property regime are left to the
    // callers, since their columns or their treatment differ between the lists.
    p.SEXO_CONJUGE1 = r.T("SEXO_NOIVO");
    p.SEXO_CONJUGE2 = r.T("SEXO_NOIVA");
    p.CPF_CONJUGE1 = r.T("CPF_NOIVO");
    p.CPF_CONJUGE2 = r.T("CPF_NOIVA");
    p.DATANASC_CONJUGE1 = r.D("NASC_NOIVO");
    p.DATANASC_CONJUGE2 = r.D("NASC_NOIVA");
    p.PAI_NOIVO = r.T("PAI_NOIVO");
    p.MAE_NOIVO = r.T("MAE_NOIVO");
    p.NACIONALIDADE_NOIVO = r.T("NACIONALIDADE_NOIVO");
    p.IBGE_NAT_NOIVO = r.T("IBGE_NAT_NOIVO");
    p.IBGE_RES_NOIVO = r.T("IBGE_RES_NOIVO");
    p.PAI_NOIVA = r.T("PAI_NOIVA");
    p.MAE_NOIVA = r.T("MAE_NOIVA");
    p.NACIONALIDADE_NOIVA = r.T("NACIONALIDADE_NOIVA");
    p.IBGE_NAT_NOIVA = r.T("IBGE_NAT_NOIVA");
    p.IBGE_RES_NOIVA = r.T("IBGE_RES_NOIVA");
    p.OBSERVACAO = r.T("OBSERVACAO");
    p.CIDADE_NAT_NOIVA = r.T("CIDADE_NAT_NOIVA");
    p.CIDADE_RES_NOIVA = r.T("CIDADE_RES_NOIVA");
    p.CIDADE_NAT_NOIVO = r.T("CIDADE_NAT_NOIVO");
    p.CIDADE_RES_NOIVO = r.T("CIDADE_RES_NOIVO");
}
}  // namespace

int ColetaCasamentos(TDataSetMemoria& p_Lista, QWidget* p_Grade, TCRC_ZUZADADI& p_Builder, const QString& p_CNS)
{
    const TLeitor r{p_Lista};
    return Coleta(p_Lista, p_Grade, [&] {
        TParametrosCasamentoCRC p;
        p.NUMERO_CNJ = p_CNS;
        p.NOME_CONJUGE1 = r.T("NOMENOIVO");
        p.NOME_CONJUGE2 = r.T("NOMENOIVA");
        p.NOVONOME_CONJUGE1 = r.T("NOVONOMENOIVO");
        p.NOVONOME_CONJUGE2 = r.T("NOVONOMENOIVA");
        ConjugesCasamento(r, p);
        p.MATRICULA = MatriculaCasamento(r.T("MATRICULA"), r.D("DATAREGISTRO"), r.T("O_LETRALIVRO"),
                                         r.I("O_CODLOCALIDADE"), r.I("O_LIVRO"), r.I("O_FOLHA"), r.I("O_TERMO"));
        p.DATA_CASAMENTO = r.D("DATACASAMENTO");
        p.DATA_REGISTRO = r.D("DATAREGISTRO");
        p.REGIMEDEBENS = r.T("REGIMEDEBENS");
        AdicionaRegistroCASAMENTO(p_Builder, p);
    });
}

int ColetaObitos(TDataSetMemoria& p_Lista, QWidget* p_Grade, TCRC_ZUZADADI& p_Builder, const QString& p_CNS)
{
    const TLeitor r{p_Lista};
    return Coleta(p_Lista, p_Grade, [&] {
        TParametrosObitoCRC p;
        p.NUMERO_CNJ = p_CNS;
        p.NOME_FALECIDO = r.T("NOME");
        p.NOME_PAI = r.T("NOMEPAI");
        p.NOME_MAE = r.T("NOMEMAE");
        // The numbering columns have their own names for deaths and no O_ prefix; ORDEMOBITO is
        // passed as the term.
        p.MATRICULA = MatriculaObito(r.T("MATRICULA"), r.D("DATAREGISTRO"), r.T("NATIMORTO"), r.I("CODLOCALIDADE"),
                                     r.I("LIVROOBITO"), r.I("FOLHAOBITO"), r.I("ORDEMOBITO"));
        p.DATA_OBITO = r.D("DATAOBITO");
        p.DATA_REGISTRO = r.D("DATAREGISTRO");
        p.DATA_NASC = r.D("DATANASC");
        // The list has one country column, so birth country and nationality receive the same text;
        // IBGE_NAT and UDVIDA below also fill two parameters apiece.
        p.PAISNASCIMENTO = r.T("PAIS");
        p.NACIONALIDADE = r.T("PAIS");
        p.IBGE_NAT = r.T("IBGE_NAT");
        p.IBGE_NATURALIDADE = r.T("IBGE_NAT");
        p.SEXO = r.T("SEXO");
        p.ENDERECO = r.T("ENDERECO");
        p.NUMERO = r.T("NUMEROPREDIO");
        p.BAIRRO = r.T("BAIRRO");
        p.COMPLEMENTO = r.T("COMPLEMENTO");
        p.IBGE_RES = r.T("IBGE_RES");
        p.TITULO_ELEIT = r.T("TITULOELEITORAL");
        p.RG = r.T("RG_NUMERO");
        p.ORGAO_RG = r.T("RG_SIGLAORGAO");
        p.UF_RG = r.T("RG_UF");
        p.Cod_ORGAO_RG = r.T("RG_ORGAOEMISSOR");
        p.CPFFALECIDO = r.T("CPF");
        p.DESCONHECIDO = r.T("DESCONHECIDO");
        p.RACA_COR = r.T("RACA_COR");
        p.IDADE = r.T("IDADE");
        p.UNID_VIDA = r.T("UDVIDA");
        p.IDADE_DIAS_MESES_ANOS = r.T("UDVIDA");
        p.OBSERVACAO = r.T("OBSERVACAO");
        p.HORA_OBITO = r.D("HORAOBITO");
        p.ESTADOCIVIL = r.T("ESTADOCIVILFALECIDO");
        p.ERAELEITOR = r.T("ERAELEITOR");
        p.POSSUIBENS = r.T("DEIXOUBENS");
        p.NB_INSS = r.T("NB_INSS");
        p.NB_INSS2 = r.T("NB_INSS2");
        p.NB_INSS3 = r.T("NB_INSS3");
        p.PIS_PASEP = r.T("PIS_PASEP");
        p.TIPOLOCALOBITO = r.T("LOCALFALECIMENTO");
        p.TIPOMORTE = r.T("NATUREZAOBITO");
        p.IBGEM_LOCALOBITO = r.T("IBGE_OBITO");
        p.PAIS_OBITO = r.T("PAIS_OBITO");
        p.CAUSAMORTE = r.T("CAUSAMORTE");
        p.LUGARFALECIMENTO = r.T("LOCALOBITO");
        p.LUGARSEPULTAMENTOCEMITERIO = r.T("NOMECEMITERIO");
        p.NOMEATESTANTEPRIMARIO = r.T("NOMEMEDICO");
        p.NOMEDECLARANTE = r.T("DECLARANTE");
        p.DECL_RG_NUMERO = r.T("DECL_RG_NUMERO");
        p.DECL_RG_ORGAO = r.T("DECL_RG_ORGAO");
        p.DECL_RG_UF = r.T("DECL_RG_UF");
        p.DECL_CPF = r.T("DECL_CPF");
        p.NUM_DECL_OBITO = r.T("DECL_OBITO");
        p.CRM_MEDICO = r.T("CRMMEDICO");
        p.RNE = r.T("RNE");
        AdicionaRegistroOBITO(p_Builder, p);
    });
}

int ColetaTranscricoesNascimento(TDataSetMemoria& p_Lista, QWidget* p_Grade, TCRC_ZUZADADI& p_Builder,
                                 const QString& p_CNS)
{
    const TLeitor r{p_Lista};
    return Coleta(p_Lista, p_Grade, [&] {
        TParametrosNascimentoCRC p;
        p.TipoRegistro = QStringLiteral("TN");
        p.NUMERO_CNJ = p_CNS;
        p.NOME_REGISTRADO = r.T("NOME_REGISTRADO");
        p.NOME_PAI = r.T("NOME_PAI");
        p.NOME_MAE = r.T("NOME_MAE");
        // Taken as stored, without trimming or building: an empty number stays empty even when the
        // row has a date.
        p.MATRICULA = r.T("MATRICULA");
        p.DATA_NASC = r.D("DATA_NASCIMENTO");
        p.DATA_REGISTRO = r.D("DATA_REGISTRO");
        p.HORANASC = r.D("HORANASC");
        p.SEXO = r.T("SEXO");
        // Fixed values for a single birth; this collector does not read them from the row.
        p.GEMEO = QStringLiteral("N");
        p.NUM_GEMEOS = 1;
        p.IBGEMUNNASC = r.T("IBGEMUNNASC");
        p.PAISNASC = r.T("PAISNASC");
        p.OBSERVACAO = r.T("OBSERVACAO");
        p.CodLocalNascimento = r.T("LOCALNASCIMENTO");
        p.CPF_REGISTRADO = r.T("CPF_REGISTRADO");
        AdicionaRegistroNASCIMENTO(p_Builder, p);
    });
}

int ColetaTranscricoesCasamento(TDataSetMemoria& p_Lista, QWidget* p_Grade, TCRC_ZUZADADI& p_Builder,
                                const QString& p_CNS)
{
    const TLeitor r{p_Lista};
    return Coleta(p_Lista, p_Grade, [&] {
        TParametrosCasamentoCRC p;
        p.NUMERO_CNJ = p_CNS;
        p.NOME_CONJUGE1 = r.T("NOME_CONJUGE1");
        p.NOME_CONJUGE2 = r.T("NOME_CONJUGE2");
        p.NOVONOME_CONJUGE1 = r.T("NOVONOME_CONJUGE1");
        p.NOVONOME_CONJUGE2 = r.T("NOVONOME_CONJUGE2");
        ConjugesCasamento(r, p);
        // Not passed through MatriculaCasamento, so an empty number is handed on empty.
        p.MATRICULA = r.T("MATRICULA");
        p.DATA_CASAMENTO = r.D("DATA_CASAMENTO");
        p.DATA_REGISTRO = r.D("DATA_REGISTRO");
        p.REGIMEDEBENS = r.T("REGIMEBENS");
        AdicionaRegistroCASAMENTO(p_Builder, p);
    });
}

int ColetaTranscricoesObito(TDataSetMemoria& p_Lista, QWidget* p_Grade, TCRC_ZUZADADI& p_Builder,
                            const QString& p_CNS)
{
    const TLeitor r{p_Lista};
    return Coleta(p_Lista, p_Grade, [&] {
        TParametrosTranscricaoObitoCRC p;
        p.NUMERO_CNJ = p_CNS;
        p.NOME_FALECIDO = r.T("NOME_FALECIDO");
        p.NOME_PAI = r.T("NOME_PAI");
        p.NOME_MAE = r.T("NOME_MAE");
        p.MATRICULA = r.T("MATRICULA");
        p.DATA_OBITO = r.D("DATA_OBITO");
        p.DATA_REGISTRO = r.D("DATA_REGISTRO");
        p.DATA_NASC = r.D("DATANASC");
        p.PAIS = r.T("PAIS");
        p.IBGE_NAT = r.T("IBGE_NAT");
        p.SEXO = r.T("SEXO");
        p.ENDERECO = r.T("ENDERECO");
        p.NUMERO = r.T("NUMERO_PREDIO");
        p.BAIRRO = r.T("BAIRRO");
        p.COMPLEMENTO = r.T("COMPLEMENTO");
        p.IBGE_RES = r.T("IBGE_RES");
        p.RG = r.T("RG");
        p.CPF = r.T("CPF");
        p.DESCONHECIDO = QStringLiteral("N");
        p.RACA_COR = QStringLiteral("9");
        // Worked out from the two dates above, which must be set first. The regular deaths read
        // the age from the list instead.
        p.IDADE = CalculaIdade(p.DATA_NASC, p.DATA_OBITO);
        p.OBSERVACAO = r.T("OBSERVACAO");
        AdicionaRegistroTRANSCRICAO_OBITO(p_Builder, p);
    });
}

}  // namespace ColetaCRC
