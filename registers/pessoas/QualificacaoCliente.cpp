// The qualification paragraphs of persons and companies, and the clause of
// who represents a party, as the office prints them. The odd blanks (",  viúvo",
// "casados  no regime") are what the office's documents have always shown.
#include "registers/pessoas/ClienteCTR.h"

#include "core/base/Datas.h"
#include "core/base/Mascaras.h"
#include "core/base/Numeros.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/state/InfoConexao.h"
#include "registers/pessoas/RedacaoQualificacao.h"

#include <optional>

namespace {

// The two roles are only compared to choose the wording; neither word is printed.
const QString OUTORGADO = QStringLiteral("OUTORGADO");
const QString OUTORGANTE = QStringLiteral("OUTORGANTE");

// What the qualification of a person reads, from a row or a loaded object.
struct TValores {
    // Lets one writer serve both the party, read from a query, and the spouse, read from a loaded
    // object. A field left empty simply drops its phrase from the text, apart from the
    // nationality.
    QString ESTADOCIVIL, NACIONALIDADE, PROFISSAO, IDENTIDADE, ORGAOEMISSOR_RG, OUTRODOCUMENTO, CPF, RNE, OAB, UF_OAB,
        NOMEPAI, NOMEMAE, CIDADE_NAT, UF_NAT, RG_NUMERO, RG_SIGLAORGAO, RG_UF, CNH, CNH_UF, ANOTACAOREGIMEDEBENS,
        REGIMECASAMENTO, ANTERIORLEI;
    TDateTime DATAEXPEDICAORG, DATANASCIMENTO, CNH_EXPEDICAO;
};

// Runs a query on the shared client, or on one made for this call. The caller owns the data set
// and must test it for null before use.
std::unique_ptr<TDataSetMemoria> Abre(const QString& p_Sql)
{
    std::optional<TDMClient> proprio;
    TDMClient* cliente = DMClient();
    if (!cliente)
        cliente = &proprio.emplace();
    return cliente->GetClientDataSet(p_Sql);
}

// The column must be in the query's select list. The text comes back untrimmed, so callers trim it
// before testing or printing it.
QString Texto(const TDataSetMemoria& p_Ds, const char* p_Campo)
{
    return p_Ds.CampoPorNome(QString::fromLatin1(p_Campo)).ComoTexto();
}

TDateTime Data(const TDataSetMemoria& p_Ds, const char* p_Campo)
{
    return p_Ds.CampoPorNome(QString::fromLatin1(p_Campo)).ComoDataHora();
}

QString Proprio(const QString& p_Texto) { return RedacaoQualificacao().NomeProprio(p_Texto); }

// Returns the vowel that completes words such as "inscrit" or "casad". It also serves as the
// article in the e-mail phrase. An empty sex gives "o".
QString Genero(const QString& p_Sexo) { return Apara(p_Sexo) == QLatin1String("F") ? QStringLiteral("a") : QStringLiteral("o"); }

// Turns the link row's letter into a role. "R", which PartesPorTipo supplies for representatives,
// falls through to the last line, as does any unknown letter.
QString Papel(const QString& p_Participacao)
{
    if (p_Participacao == QLatin1String("D"))
        return OUTORGADO;
    if (p_Participacao == QLatin1String("N"))
        return OUTORGANTE;
    return QStringLiteral("REPRESENTANTE");
}

// "05 de Março de 1980".
QString DataPorMes(TDateTime p_Data)
{
    // Day and year are plain numbers, the day filled to two digits; only the month goes through
    // the wording helper.
    const QDate d = p_Data.Data();
    return FormataNumeroComZeros(2, 0, d.day()) + QStringLiteral(" de ") +
           Proprio(RedacaoQualificacao().NomeMes(d.month())) + QStringLiteral(" de ") + QString::number(d.year());
}

// The part of a query that depends on the document, and its condition.
void PartesPorTipo(TTipoRegistro p_Tipo, bool p_Representante, int p_CodCliente, int p_CodRegistro,
                   QString& p_Colunas, QString& p_Juncao, QString& p_Condicao)
{
    // The Livro E has no link table here, so the three parts stay empty and the query returns no
    // role or spouse columns; the caller must not read them.
    if (p_Tipo == trLivroE)
        return;
    // A representative need not be linked to the document as a party, so no link table is joined.
    // Constants stand in for its columns, and their 'N' and 0 keep the representative's spouse out
    // of the text.
    if (p_Representante) {
        p_Colunas = QStringLiteral(", 'R' AS PARTICIPACAO, 'N' AS COMCONJUGE, 'N' AS COMREPRESENTANTE, ") +
                    QStringLiteral("'N' AS QUALIFICACONJUGE, 0 AS CODCLIENTE_1 ");
        p_Condicao = QStringLiteral(" AND (CLI.CODCLIENTE = ") + QString::number(p_CodCliente) + QStringLiteral(")");
        return;
    }
    // The letter is the alias of the link table and must match the one in the join below. The
    // columns start with a comma and end with a blank because they are inserted between the select
    // list and FROM.
    const QString a = p_Tipo == trEscritura ? QStringLiteral("E") : QStringLiteral("P");
    p_Colunas = QStringLiteral(", ") + a + QStringLiteral(".PARTICIPACAO, ") + a + QStringLiteral(".COMCONJUGE, ") + a +
                QStringLiteral(".COMREPRESENTANTE, ") + a + QStringLiteral(".QUALIFICACONJUGE, ") + a +
                QStringLiteral(".CODCLIENTE_1 ");
    if (p_Tipo == trEscritura) {
        // The link row is chosen by client and document together, since the same person may take
        // part in many deeds.
        p_Juncao = QStringLiteral("JOIN CLIENTEESCR E ON (CLI.CODCLIENTE = E.CODCLIENTE) ");
        p_Condicao = QStringLiteral(" AND (E.CODESCRITURA = ") + QString::number(p_CodRegistro) + QStringLiteral(")");
    } else {
        p_Juncao = QStringLiteral("JOIN CLIENTEPROC P ON (CLI.CODCLIENTE = P.CODCLIENTE) ");
        p_Condicao = QStringLiteral(" AND (P.CODPROCURACAO = ") + QString::number(p_CodRegistro) + QStringLiteral(")");
    }
}

// The phrase begins with a blank so it can follow "casado" directly. For example "P", "N" and no
// note give " no regime de Comunhão Parcial de Bens, na vigência da lei 6.515/77".
QString RegimeBensCliente(const QString& p_Regime, const QString& p_AnteriorLei, const QString& p_Anotacao)
{
    QString frase;
    if (p_Regime == QLatin1String("P"))
        frase = QStringLiteral(" no regime de Comunhão Parcial de Bens");
    else if (p_Regime == QLatin1String("U"))
        frase = QStringLiteral(" no regime de Comunhão Universal de Bens");
    else if (p_Regime == QLatin1String("S"))
        frase = QStringLiteral(" no regime de Separação de Bens");
    else if (p_Regime == QLatin1String("A"))
        frase = QStringLiteral(" no regime de Participação Final nos Aquestos");
    // The law is mentioned only beside a known regime.
    if (!frase.isEmpty())
        frase += p_AnteriorLei == QLatin1String("S") ? QStringLiteral(", anterior à vigência da lei 6.515/77")
                                                     : QStringLiteral(", na vigência da lei 6.515/77");
    // The note is added even without a regime, so the result may begin with a comma.
    if (!Apara(p_Anotacao).isEmpty())
        frase += QStringLiteral(", ") + Apara(p_Anotacao);
    return frase;
}

// Joins the street parts shared by both kinds of address. With ", nº " as separator, number 10,
// complement "Sala 2" and district Centro, it gives the street followed by ", nº 10 - Sala 2,
// Centro,".
QString ParteRua(const QString& p_Rua, const QString& p_Numero, const QString& p_Complemento,
                 const QString& p_Bairro, const QString& p_SeparadorNumero)
{
    QString e = Proprio(Apara(p_Rua));
    // Without a street, number, complement and district are dropped too, as they would mean
    // nothing alone.
    if (e.isEmpty())
        return e;
    if (!Apara(p_Numero).isEmpty())
        e += p_SeparadorNumero + Apara(p_Numero);
    if (!Apara(p_Complemento).isEmpty())
        e += QStringLiteral(" - ") + Apara(p_Complemento);
    // The closing comma is there because both callers continue with the city.
    if (!Apara(p_Bairro).isEmpty())
        e += QStringLiteral(", ") + Proprio(Apara(p_Bairro)) + QStringLiteral(",");
    return e;
}

// The city is required: without it the whole address is left out. The opening words have a fixed
// length, which DadosDaPessoaFisica relies on when it cuts them off, so changing them means
// changing that offset.
QString EnderecoResidenciaCliente(const QString& p_Rua, const QString& p_Numero, const QString& g,
                                  const QString& p_CEP, const QString& p_UF, const QString& p_Cidade,
                                  const QString& p_Bairro, const QString& p_Complemento)
{
    if (Apara(p_Cidade).isEmpty())
        return QString();
    const QString e = ParteRua(p_Rua, p_Numero, p_Complemento, p_Bairro, QStringLiteral(", nº "));
    const QString c = Proprio(Apara(p_Cidade)) + QStringLiteral("-") + Apara(p_UF);
    // Without a street the text goes straight to the city: "residente e domiciliado na cidade de
    // ...".
    QString r = QStringLiteral("residente e domiciliad") + g +
                (e.isEmpty() ? QString() : QStringLiteral(" na ") + e) + QStringLiteral(" na cidade de ") + c;
    if (!Apara(p_CEP).isEmpty())
        r += QStringLiteral(", CEP ") + FormataCEP(Apara(p_CEP));
    return r;
}

// The company form of the address: no comma before "nº", no CEP, and always feminine.
QString EnderecoEmpresaCliente(const QString& p_Rua, const QString& p_Numero, const QString& p_UF,
                               const QString& p_Cidade, const QString& p_Bairro, const QString& p_Complemento)
{
    if (Apara(p_Cidade).isEmpty())
        return QString();
    const QString e = ParteRua(p_Rua, p_Numero, p_Complemento, p_Bairro, QStringLiteral(" nº "));
    const QString c = Proprio(Apara(p_Cidade)) + QStringLiteral("-") + Apara(p_UF);
    // A street adds its own " na " before the city, so both cases read properly: "estabelecida na
    // cidade de" or "estabelecida na" street "na cidade de".
    return QStringLiteral("estabelecida na ") + (e.isEmpty() ? QString() : e + QStringLiteral(" na ")) +
           QStringLiteral("cidade de ") + c;
}

// ", telefone(s) para contato: P1 e P2", or nothing without phones.
QString Telefones(const QString& p_DDD1, const QString& p_Fone1, const QString& p_DDD2, const QString& p_Fone2)
{
    // Each phone is judged by its number alone; an area code without a number prints nothing.
    const QString t1 = Apara(p_Fone1).isEmpty() ? QString() : FormataTelefone(Apara(p_DDD1) + Apara(p_Fone1));
    QString t2 = Apara(p_Fone2).isEmpty() ? QString() : FormataTelefone(Apara(p_DDD2) + Apara(p_Fone2));
    if (t1.isEmpty() && t2.isEmpty())
        return QString();
    // The joining " e " is added only when both exist, so a lone second phone reads "telefone para
    // contato:" and its number.
    if (!t1.isEmpty() && !t2.isEmpty())
        t2 = QStringLiteral(" e ") + t2;
    return QStringLiteral(", telefone") + (!t1.isEmpty() && !t2.isEmpty() ? QStringLiteral("s") : QString()) +
           QStringLiteral(" para contato: ") + t1 + t2;
}

// Trims first, so that a text ending in ", " loses both the blank and the comma; only one comma is
// removed.
QString TiraVirgulaFinal(const QString& p_Texto)
{
    QString t = Apara(p_Texto);
    if (t.endsWith(QLatin1Char(',')))
        t.chop(1);
    return t;
}

// Writes the qualification in a fixed order: name, nationality, civil state, profession,
// documents, parents and birth. With p_Conjuge the text opens as a continuation of the party's
// paragraph. With p_Completa false it stops after the name.
QString QualificacaoCliente(bool p_Conjuge, bool p_OmiteFiliacao, const TValores& v, const QString& p_Nome,
                            const QString& p_Papel, const QString& g, bool p_Completa)
{
    QString t;
    QString r;
    // The opening depends on the party's role. Beside a grantor, a female spouse is introduced by
    // " e sua mulher ". Beside a grantee, the word describes the party instead, so a female spouse
    // gives ", casado" and a male one ", casada".
    if (p_Conjuge) {
        if (p_Papel != OUTORGADO)
            t = g != QLatin1String("a") ? QStringLiteral(" e seu marido ") : QStringLiteral(" e sua mulher ");
        else
            t = g != QLatin1String("a") ? QStringLiteral(", casada") : QStringLiteral(", casado");
        r = RegimeBensCliente(v.REGIMECASAMENTO, v.ANTERIORLEI, v.ANOTACAOREGIMEDEBENS);
        // The note may close the regime phrase, so a comma separates it from the " com " that
        // follows.
        if (!r.isEmpty() && !v.ANOTACAOREGIMEDEBENS.isEmpty())
            r += QStringLiteral(",");
    }
    // Only the grantee's form prints the regime here, as in ", casado no regime de Separação de
    // Bens, na vigência da lei 6.515/77 com" and the name. For a grantor DadosDaPessoaFisica adds
    // it at the end.
    if (p_Papel == OUTORGADO && p_Conjuge)
        t = t + r + QStringLiteral(" com ") + Apara(p_Nome);
    else if (!Apara(p_Nome).isEmpty())
        t += Apara(p_Nome);
    if (!t.isEmpty())
        t += QStringLiteral(", ");
    // A spouse who is not to be qualified gets only the opening and the name.
    if (!p_Completa)
        return t;

    // "portador" takes an "a" in the feminine and nothing in the masculine, so g cannot be used
    // for it.
    const QString sufixo = g == QLatin1String("a") ? QStringLiteral("a") : QString();
    const QString nacionalidade = Apara(v.NACIONALIDADE).toLower();
    // The table holds the feminine form. Only "brasileira" is made to agree with the person; other
    // nationalities are printed after the word "nacionalidade", with which the feminine already
    // agrees.
    t += nacionalidade == QLatin1String("brasileira") ? QStringLiteral("brasileir") + g
                                                       : QStringLiteral("nacionalidade ") + nacionalidade;
    // Only grantor and grantee declare their civil state. A representative, or a party in the
    // Livro E, where the role is empty, has it stated plainly.
    const QString d = p_Papel == OUTORGADO || p_Papel == OUTORGANTE ? QStringLiteral("declara ser") : QString();
    const QString civil = v.ESTADOCIVIL;
    if (civil == QLatin1String("S")) {
        QString m;
        // Age is measured against the server's date, not the workstation's, and is left out when
        // the birth date is unknown.
        if (!v.DATANASCIMENTO.Vazia())
            m = MenorDeIdade(v.DATANASCIMENTO, TInfoConexao::DataServidor) ? QStringLiteral(", menor")
                                                                            : QStringLiteral(", maior");
        // Trimming covers the case without a declaration. A grantor of full age gives ", maior,
        // declara ser solteiro"; a representative gives ", maior, solteiro", with the blank after
        // the comma restored by the next word.
        t += Apara(m + QStringLiteral(", ") + d) + QStringLiteral(" solteir") + g;
        if (!d.isEmpty())
            t += QStringLiteral(" e não ter convivência análoga à União Estável");
    } else if (civil == QLatin1String("V")) {
        t += QStringLiteral(",  viúv") + g;
    } else if (civil == QLatin1String("D")) {
        t += QStringLiteral(",  divorciad") + g;
    } else if (civil == QLatin1String("J")) {
        t += QStringLiteral(",  separad") + g + QStringLiteral(" judicialmente");
    } else if (civil == QLatin1String("C") && !p_Conjuge) {
        // Skipped for the spouse, whose opening words already say who is married to whom. The
        // value "X" matches none of these branches and so prints no civil state.
        t += QStringLiteral(",  casad") + g;
    }
    if (!Apara(v.PROFISSAO).isEmpty())
        t += QStringLiteral(", ") + Apara(v.PROFISSAO.toLower());

    // Kept for the RG below, which is worded as part of the licence when there is one.
    const bool comCNH = !Apara(v.CNH).isEmpty();
    if (comCNH) {
        t += QStringLiteral(", portador") + sufixo + QStringLiteral(" da CNH nº ") + Apara(v.CNH);
        if (!Apara(v.CNH_UF).isEmpty())
            t += QStringLiteral("-DETRAN/") + Apara(v.CNH_UF);
        if (!v.CNH_EXPEDICAO.Vazia())
            t += QStringLiteral(" expedida em ") + v.CNH_EXPEDICAO.TextoData();
    }
    bool comRG = false;
    QString doc;
    if (!Apara(v.RG_NUMERO).isEmpty()) {
        // The structured RG comes first; the free-form number is used only when RG_NUMERO is
        // empty.
        doc = RedacaoQualificacao().NumeroOrgaoUF(v.RG_NUMERO, v.RG_SIGLAORGAO, v.RG_UF);
        // With a licence the RG reads "onde consta a Cédula de Identidade"; without one the person
        // is its bearer.
        t += comCNH ? QStringLiteral(", onde consta a Cédula de Identidade RG nº ") + doc
                    : QStringLiteral(", portador") + sufixo + QStringLiteral(" da Cédula de Identidade RG nº ") + doc;
        comRG = true;
    } else if (!Apara(v.IDENTIDADE).isEmpty() || !Apara(v.ORGAOEMISSOR_RG).isEmpty()) {
        // Number and issuer joined by a hyphen, the issuer in capitals: 123456 and "ssp" give
        // "123456-SSP".
        doc = Apara(Apara(v.IDENTIDADE) + QStringLiteral("-") + Apara(v.ORGAOEMISSOR_RG).toUpper());
        t += QStringLiteral(", portador") + sufixo + QStringLiteral(" da Cédula de Identidade RG nº ") + doc;
        comRG = true;
    }
    // The issue date belongs to the RG phrase, so without an RG it is not printed.
    if (comRG && !v.DATAEXPEDICAORG.Vazia())
        t += QStringLiteral(" expedida em ") + v.DATAEXPEDICAORG.TextoData();
    // After an RG this continues the same phrase with " e do(a) "; otherwise it needs its own
    // "portador".
    if (!Apara(v.OUTRODOCUMENTO).isEmpty())
        t += (comRG ? QStringLiteral(" e do(a) ") : QStringLiteral(", portador do(a) ")) + Apara(v.OUTRODOCUMENTO);
    if (!Apara(v.CPF).isEmpty())
        t += QStringLiteral(", inscrit") + g + QStringLiteral(" no CPF/MF nº ") + FormataCPF(Apara(v.CPF));
    if (!Apara(v.OAB).isEmpty()) {
        t += QStringLiteral(", portador") + sufixo + QStringLiteral(" da OAB nº ") + Apara(v.OAB);
        if (!Apara(v.UF_OAB).isEmpty())
            t += QStringLiteral("/") + Apara(v.UF_OAB);
    }
    if (!Apara(v.RNE).isEmpty())
        t += QStringLiteral(", portador") + sufixo + QStringLiteral(" do RNE nº ") + Apara(v.RNE);
    // Parentage is left out for representatives, for whom the caller passes p_OmiteFiliacao as
    // true.
    if (!p_OmiteFiliacao) {
        QString f;
        if (!Apara(v.NOMEPAI).isEmpty())
            f = QStringLiteral(", filh") + g + QStringLiteral(" de ") + Proprio(Apara(v.NOMEPAI));
        // The mother follows the father with " e de ", or opens the phrase herself when the
        // father's name is missing.
        if (!Apara(v.NOMEMAE).isEmpty())
            f = f.isEmpty() ? QStringLiteral(", filh") + g + QStringLiteral(" de ") + Proprio(Apara(v.NOMEMAE))
                            : f + QStringLiteral(" e de ") + Proprio(Apara(v.NOMEMAE));
        t += f;
    }
    // Kept apart from the text because the date below must know whether "nascido" has already been
    // written.
    QString b;
    if (!Apara(v.CIDADE_NAT).isEmpty())
        b = QStringLiteral(", nascid") + g + QStringLiteral(" em ") + Proprio(Apara(v.CIDADE_NAT)) +
            QStringLiteral("-") + Apara(v.UF_NAT);
    t += b;
    // With a birthplace the date continues it, as in ", nascido em" city "aos 05 de Março de
    // 1980"; without one it opens with ", nascido aos".
    if (!v.DATANASCIMENTO.Vazia())
        t += (b.isEmpty() ? QStringLiteral(", nascid") + g + QStringLiteral(" aos ") : QStringLiteral(" aos ")) +
             DataPorMes(v.DATANASCIMENTO);
    if (Apara(t).endsWith(QLatin1Char(',')))
        t = TiraVirgulaFinal(t);
    return t;
}

// Copies a row of the DadosDaPessoaFisica query, so each column named here must stay in that
// select list. The civil state comes from the caller, which may replace the stored one.
TValores ValoresDaLinha(const TDataSetMemoria& ds, const QString& p_EstadoCivil)
{
    TValores v;
    v.ESTADOCIVIL = p_EstadoCivil;
    v.NACIONALIDADE = Texto(ds, "NACIONALIDADE");
    v.PROFISSAO = Texto(ds, "PROFISSAO");
    v.IDENTIDADE = Texto(ds, "IDENTIDADE");
    v.ORGAOEMISSOR_RG = Texto(ds, "ORGAOEMISSOR_RG");
    v.DATAEXPEDICAORG = Data(ds, "DATAEXPEDICAORG");
    v.OUTRODOCUMENTO = Texto(ds, "OUTRODOCUMENTO");
    v.CPF = Texto(ds, "CPF");
    v.RNE = Texto(ds, "RNE");
    v.OAB = Texto(ds, "OAB");
    v.UF_OAB = Texto(ds, "UF_OAB");
    v.NOMEPAI = Texto(ds, "NOMEPAI");
    v.NOMEMAE = Texto(ds, "NOMEMAE");
    v.CIDADE_NAT = Texto(ds, "CIDADE_NAT");
    v.UF_NAT = Texto(ds, "UF_NAT");
    v.DATANASCIMENTO = Data(ds, "DATANASCIMENTO");
    v.RG_NUMERO = Texto(ds, "RG_NUMERO");
    v.RG_SIGLAORGAO = Texto(ds, "RG_SIGLAORGAO");
    v.RG_UF = Texto(ds, "RG_UF");
    v.CNH = Texto(ds, "CNH");
    v.CNH_UF = Texto(ds, "CNH_UF");
    v.ANOTACAOREGIMEDEBENS = Texto(ds, "ANOTACAOREGIMEDEBENS");
    v.CNH_EXPEDICAO = Data(ds, "CNH_EXPEDICAO");
    v.REGIMECASAMENTO = Texto(ds, "REGIMECASAMENTO");
    v.ANTERIORLEI = Texto(ds, "ANTERIORLEI");
    return v;
}

// A spouse's own values; the bar number is never written for a spouse.
TValores ValoresDoConjuge(const TClienteCTR& c, const TDadosAdicionaisCliente& p_Dados)
{
    // City, state and nationality names come from the second argument, because the client object
    // holds only their codes.
    TValores v;
    v.ESTADOCIVIL = c.ESTADOCIVIL;
    v.NACIONALIDADE = p_Dados.Nacionalidade;
    v.CIDADE_NAT = p_Dados.Naturalidade;
    v.UF_NAT = p_Dados.UFNaturalidade;
    v.PROFISSAO = c.PROFISSAO;
    v.IDENTIDADE = c.IDENTIDADE;
    v.ORGAOEMISSOR_RG = c.ORGAOEMISSOR_RG;
    v.DATAEXPEDICAORG = c.DATAEXPEDICAORG;
    v.OUTRODOCUMENTO = c.OUTRODOCUMENTO;
    v.CPF = c.CPF;
    v.RNE = c.RNE;
    v.NOMEPAI = c.NOMEPAI;
    v.NOMEMAE = c.NOMEMAE;
    v.DATANASCIMENTO = c.DATANASCIMENTO;
    v.RG_NUMERO = c.RG_NUMERO;
    v.RG_SIGLAORGAO = c.RG_SIGLAORGAO;
    v.RG_UF = c.RG_UF;
    v.CNH = c.CNH;
    v.CNH_UF = c.CNH_UF;
    v.ANOTACAOREGIMEDEBENS = c.ANOTACAOREGIMEDEBENS;
    v.CNH_EXPEDICAO = c.CNH_EXPEDICAO;
    v.REGIMECASAMENTO = c.REGIMECASAMENTO;
    v.ANTERIORLEI = c.ANTERIORLEI;
    return v;
}

// A missing address is declared in words rather than left out: ", o qual não declarou endereço
// eletrônico de email", with g as the article. The label differs between party and spouse.
QString Email(const QString& p_Email, const QString& g, const QString& p_Rotulo)
{
    return Apara(p_Email).isEmpty() ? QStringLiteral(", ") + g + QStringLiteral(" qual não declarou endereço eletrônico de email")
                                    : p_Rotulo + Apara(p_Email);
}

}  // namespace

// Builds the party's paragraph and, when the document's link row asks for it, the spouse's clause
// after it. One row supplies the party, while the spouse is loaded as an object by the code in
// that link row.
QString TClienteCTR::DadosDaPessoaFisica(int p_CodCliente, TTipoRegistro p_TipoRegistro, int p_CodRegistro,
                                         bool p_Representante, QStringList* p_ListaDeNomes) const
{
    QString colunas, juncao, condicao;
    // Fills the three pieces inserted in the query below; for the Livro E they stay empty.
    PartesPorTipo(p_TipoRegistro, p_Representante, p_CodCliente, p_CodRegistro, colunas, juncao, condicao);
    // R is the city of residence and T the city of birth. Left joins keep a person whose city or
    // nationality is not filled in.
    const auto ds = Abre(
        QStringLiteral(
            "SELECT CLI.NOME, CLI.CPF, CLI.IDENTIDADE, CLI.ORGAOEMISSOR_RG, CLI.DATAEXPEDICAORG, CLI.RNE, CLI.OAB, "
            "CLI.UF_OAB, CLI.CNPJ, CLI.CODCLIENTE, CLI.ENDERECO, CLI.NUMPREDIO, CLI.COMPLEMENTO, CLI.BAIRRO, CLI.CEP, "
            "CLI.SEXO, CLI.ESTADOCIVIL, CLI.DATANASCIMENTO, CLI.PROFISSAO, CLI.TIPOCLIENTE, CLI.OUTRODOCUMENTO, "
            "R.CIDADE AS CIDADE_RES, R.ESTADO AS UF_RES, CLI.CEP, T.CIDADE AS CIDADE_NAT, T.ESTADO AS UF_NAT, "
            "CLI.MESMOENDERECOCONJUGE, CLI.REGIMECASAMENTO, CLI.DATACASAMENTO, CLI.ANTERIORLEI, CLI.NOMEPAI, "
            "CLI.NOMEMAE, N.NACIONALIDADE, CLI.ANOTACAOREGIMEDEBENS, CLI.AVOPATERNO, CLI.AVOPATERNA, CLI.AVOMATERNO, "
            "CLI.AVOMATERNA, CLI.DDDTELEFONE1, CLI.TELEFONE1, CLI.DDDTELEFONE2, CLI.TELEFONE2, CLI.RG_NUMERO, "
            "CLI.RG_SIGLAORGAO, CLI.RG_UF, CLI.CNH, CLI.CNH_UF, CLI.CNH_EXPEDICAO, CLI.EMAIL ") +
        colunas +
        QStringLiteral("FROM CLIENTE CLI LEFT JOIN CIDADE R ON (CLI.CODCIDADE = R.CODCIDADE) LEFT JOIN CIDADE T ON "
                       "(CLI.CODCIDADE_1 = T.CODCIDADE) LEFT JOIN NACIONALIDADE N ON (CLI.CODNACAO = N.CODNACAO) ") +
        juncao + QStringLiteral("WHERE (CLI.CODCLIENTE = ") + QString::number(p_CodCliente) + QStringLiteral(") ") +
        condicao);
    // No row also means that the client is not linked to this document, since the join requires
    // the link.
    if (!ds || ds->Vazio())
        return QString();
    ds->Primeiro();
    if (Texto(*ds, "TIPOCLIENTE") != PESSOA_FISICA)
        return QString();

    // The ending for the party; the spouse's own ending is worked out separately below.
    const QString g = Genero(Texto(*ds, "SEXO"));
    QString papel;
    bool comConjuge = false;
    QString participacao, qualificaConjuge;
    int codConjuge = 0;
    // The Livro E query has none of these columns, so reading them there must be avoided; the role
    // stays empty and there is no spouse.
    if (p_TipoRegistro != trLivroE) {
        participacao = Texto(*ds, "PARTICIPACAO");
        papel = Papel(participacao);
        comConjuge = Texto(*ds, "COMCONJUGE") == QLatin1String("S");
        qualificaConjuge = Texto(*ds, "QUALIFICACONJUGE");
        codConjuge = ds->CampoPorNome(QStringLiteral("CODCLIENTE_1")).ComoInteiro();
    }
    // Added only after the kind of party is confirmed, so an empty paragraph leaves no name in the
    // list.
    if (p_ListaDeNomes)
        *p_ListaDeNomes << Apara(Texto(*ds, "NOME"));

    // A spouse named by no row: the party is written alone, with its own civil state.
    std::unique_ptr<TClienteCTR> conjuge;
    // Filled only when the spouse was really found, which is the condition under which it is read
    // below.
    std::unique_ptr<TDadosAdicionaisCliente> dadosConjuge;
    if (comConjuge) {
        // Returns an object in any case, so the next line compares the key to find out whether the
        // row was there. A code of 0 is refused as well.
        conjuge = CarregaObjeto(QString::number(codConjuge));
        comConjuge = codConjuge > 0 && conjuge->CODCLIENTE == codConjuge;
        if (comConjuge)
            dadosConjuge = CarregaDadosAdicionais(codConjuge);
    }

    // "X" is no civil state: it silences that part of the paragraph, because the spouse's clause
    // will state the marriage.
    const QString civil = comConjuge ? QStringLiteral("X") : Texto(*ds, "ESTADOCIVIL");
    // The name is passed empty and put in front afterwards, so the text starts at the nationality.
    // The arguments also make a representative's parentage be left out.
    QString texto = QualificacaoCliente(false, p_Representante, ValoresDaLinha(*ds, civil), QString(), papel, g, true);
    texto = Apara(Texto(*ds, "NOME")) + QStringLiteral(", ") + texto;

    const QString endereco =
        EnderecoResidenciaCliente(Texto(*ds, "ENDERECO"), Texto(*ds, "NUMPREDIO"), g, Texto(*ds, "CEP"),
                                  Texto(*ds, "UF_RES"), Texto(*ds, "CIDADE_RES"), Texto(*ds, "BAIRRO"),
                                  Texto(*ds, "COMPLEMENTO"));
    // Read from the party's row; the spouse's own flag is not consulted.
    const bool mesmoEndereco = Texto(*ds, "MESMOENDERECOCONJUGE") == QLatin1String("S");
    // A shared address is held back here and written once, after the spouse, in the plural.
    if (!(comConjuge && mesmoEndereco) && !endereco.isEmpty())
        texto += QStringLiteral(", ") + endereco;
    texto += Telefones(Texto(*ds, "DDDTELEFONE1"), Texto(*ds, "TELEFONE1"), Texto(*ds, "DDDTELEFONE2"),
                       Texto(*ds, "TELEFONE2"));
    texto += Email(Texto(*ds, "EMAIL"), g, QStringLiteral(", endereço eletrônico: "));

    QString clausula;
    // With a spouse present, the clause is built apart and joined at the end. The Livro E does not
    // reach this point, as comConjuge stays false there.
    if (comConjuge && !p_Representante) {
        const TClienteCTR& c = *conjuge;
        if (p_ListaDeNomes)
            *p_ListaDeNomes << Apara(c.NOME);
        // Endings in the clause follow the spouse's sex, not the party's.
        const QString g2 = Genero(c.SEXO);
        // The party's role is passed, since it decides how the spouse is introduced. Parentage is
        // included, and QUALIFICACONJUGE chooses between the full qualification and the name
        // alone.
        clausula = QualificacaoCliente(true, false, ValoresDoConjuge(c, *dadosConjuge), c.NOME, papel, g2,
                                       qualificaConjuge == QLatin1String("S"));
        QString s;
        // With separate addresses, the spouse's is written only when the spouse is to be
        // qualified.
        if (!mesmoEndereco) {
            if (qualificaConjuge == QLatin1String("S"))
                s = EnderecoResidenciaCliente(c.ENDERECO, c.NUMPREDIO, g2, c.CEP, dadosConjuge->UFReside,
                                              dadosConjuge->CidadeReside, c.BAIRRO, c.COMPLEMENTO);
        } else if (!endereco.isEmpty()) {
            // Drops the first 24 characters, "residente e domiciliado " (or "domiciliada "): 9 + 1
            // + 1 + 1 + 11 + 1. What remains begins at "na" and follows the plural wording.
            s = QStringLiteral("residentes e domiciliados ") + Apara(endereco.mid(24));
        }
        // Contact data are written even when the spouse is not qualified, and come before the
        // address, unlike in the party's own text.
        clausula += Telefones(c.DDDTELEFONE1, c.TELEFONE1, c.DDDTELEFONE2, c.TELEFONE2);
        clausula += Email(c.EMAIL, g2, QStringLiteral(", endereço de email: "));
        if (!s.isEmpty())
            clausula += QStringLiteral(", ") + s;
        // Only for a grantor; a grantee's regime was already written by QualificacaoCliente. It is
        // taken from the spouse's row, and the phrase adds its own leading blank.
        if (participacao == QLatin1String("N")) {
            const QString regime = RegimeBensCliente(c.REGIMECASAMENTO, c.ANTERIORLEI, c.ANOTACAOREGIMEDEBENS);
            if (!regime.isEmpty())
                clausula += QStringLiteral(", casados ") + regime;
        }
    }
    return texto + clausula;
}

// Builds a company's paragraph from its name, address, CNPJ and registration clause. It adds no
// spouse, representatives or phones.
QString TClienteCTR::DadosDaPessoaJuridica(int p_CodCliente, TTipoRegistro p_TipoRegistro, int p_CodRegistro,
                                           bool p_Representante, QStringList* p_ListaDeNomes) const
{
    QString colunas, juncao, condicao;
    // The same pieces as for a person, so the role columns are fetched too, although only the
    // company's data are used here.
    PartesPorTipo(p_TipoRegistro, p_Representante, p_CodCliente, p_CodRegistro, colunas, juncao, condicao);
    const auto ds = Abre(
        QStringLiteral("SELECT CLI.NOME, CLI.CNPJ, CLI.CODCLIENTE, CLI.ENDERECO, CLI.NUMPREDIO, CLI.COMPLEMENTO, "
                       "CLI.BAIRRO, CLI.CEP, CLI.TIPOCLIENTE, R.CIDADE AS CIDADE_RES, R.ESTADO AS UF_RES, "
                       "CLI.NUMJUNTACOM, CLI.NOMEJUNTACOM, CLI.DATAREGJUNTACOM, CLI.NUMULTALTJUNTACOM, "
                       "CLI.DATAALTJUNTACOM, CLI.DDDTELEFONE1, CLI.TELEFONE1, CLI.DDDTELEFONE2, CLI.TELEFONE2 ") +
        colunas + QStringLiteral("FROM CLIENTE CLI LEFT JOIN CIDADE R ON (CLI.CODCIDADE = R.CODCIDADE) ") + juncao +
        QStringLiteral("WHERE (CLI.CODCLIENTE = ") + QString::number(p_CodCliente) + QStringLiteral(") ") + condicao);
    if (!ds || ds->Vazio())
        return QString();
    ds->Primeiro();
    // A natural person gives an empty text and no entry in the list of names.
    if (Texto(*ds, "TIPOCLIENTE") != PESSOA_JURIDICA)
        return QString();
    const QString nome = Apara(Texto(*ds, "NOME"));
    if (p_ListaDeNomes)
        *p_ListaDeNomes << nome;
    QString texto = nome;
    const QString endereco = EnderecoEmpresaCliente(Texto(*ds, "ENDERECO"), Texto(*ds, "NUMPREDIO"),
                                                    Texto(*ds, "UF_RES"), Texto(*ds, "CIDADE_RES"),
                                                    Texto(*ds, "BAIRRO"), Texto(*ds, "COMPLEMENTO"));
    if (!endereco.isEmpty())
        texto += QStringLiteral(", ") + endereco;
    const QString cnpj = Apara(Texto(*ds, "CNPJ"));
    if (!cnpj.isEmpty())
        texto += QStringLiteral(", inscrita no CNPJ sob o nº ") + FormataCNPJ(cnpj);
    const QString junta = Apara(Texto(*ds, "NOMEJUNTACOM"));
    // From here each missing piece ends the paragraph. A company with a registry and number but no
    // date stops at the number, and its last change is not mentioned even if filled in.
    if (junta.isEmpty())
        return texto;
    texto += QStringLiteral(", com o Contrato Social devidamente registrado na ") + junta;
    const QString numero = Apara(Texto(*ds, "NUMJUNTACOM"));
    if (numero.isEmpty())
        return texto;
    texto += QStringLiteral(" sob o nº ") + numero;
    const TDateTime registro = Data(*ds, "DATAREGJUNTACOM");
    if (registro.Vazia())
        return texto;
    texto += QStringLiteral(", em ") + registro.TextoData();
    // Reached only when the first registration has name, number and date.
    const QString alteracao = Apara(Texto(*ds, "NUMULTALTJUNTACOM"));
    if (alteracao.isEmpty())
        return texto;
    texto += QStringLiteral(", e a última alteração registrada sob o nº ") + alteracao;
    const TDateTime dataAlteracao = Data(*ds, "DATAALTJUNTACOM");
    // The one optional piece that does not cut off anything after it.
    if (!dataAlteracao.Vazia())
        texto += QStringLiteral(", em ") + dataAlteracao.TextoData();
    return texto;
}

QString TClienteCTR::DadosDoRepresentante_Cliente(int p_CodCliente, const QString& p_GeneroCliente,
                                                  TTipoRegistro p_TipoRegistro, int p_CodRegistro) const
{
    // The Livro E keeps no representatives of its parties.
    if (p_TipoRegistro == trLivroE)
        return QString();
    // Deeds and powers of attorney have their own procedures with the same output columns, so one
    // query text serves both. The procedure takes the document and the WHERE narrows it to this
    // party.
    const QString procedimento = p_TipoRegistro == trEscritura ? QStringLiteral("SP_REPRESDOC_ESCRITURA")
                                                                : QStringLiteral("SP_REPRESDOC_PROCURACAO");
    const auto ds = Abre(QStringLiteral("SELECT O_CODREPRESENTANTE, O_FUNCAO, O_GENERO FROM ") + procedimento +
                         QStringLiteral("(") + QString::number(p_CodRegistro) + QStringLiteral(") ") +
                         QStringLiteral("WHERE O_CODCLIENTE = ") + QString::number(p_CodCliente));
    if (!ds || ds->Vazio())
        return QString();
    ds->Primeiro();
    // Written once, from the first row: its role and gender head the whole list even when several
    // representatives follow. For a company "j" becomes "a", giving "representada".
    const QString cabecalho =
        QStringLiteral(", neste ato representad") +
        (p_GeneroCliente == QLatin1String("j") ? QStringLiteral("a") : p_GeneroCliente) + QStringLiteral(" por ") +
        (Texto(*ds, "O_GENERO").toUpper() == QLatin1String("A") ? QStringLiteral("sua ") : QStringLiteral("seu ")) +
        Proprio(Texto(*ds, "O_FUNCAO")) + QStringLiteral(": ");
    QString lista;
    // Each person is written as a representative, so no link row is needed and no spouse is added.
    // The names are not collected, because no list is passed on.
    for (; !ds->Fim(); ds->Proximo())
        lista += DadosDaPessoaFisica(ds->CampoPorNome(QStringLiteral("O_CODREPRESENTANTE")).ComoInteiro(),
                                     p_TipoRegistro, p_CodRegistro, true) +
                 QStringLiteral(", ");
    // Each entry ends in ", ", so the one after the last representative is removed.
    return cabecalho + TiraVirgulaFinal(lista);
}
