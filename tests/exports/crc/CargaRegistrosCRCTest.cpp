/*
 * Fills the record lists of TCRC_ZUZADADI, has it write the XML load file into a temporary folder
 * and compares what an independent reader finds there with the records put in. Most of the layout
 * is covered by a table of cases: each fills a builder, TArquivoCRC generates and reads the file,
 * and the case then inspects the reading beside the builder that is still alive. Separate tests
 * cover act numbering, folder mapping, failed writes and list ownership. PASTA and the lists must
 * be set before the file is generated.
 */
#include "exports/crc/CRC_ZuzAdadi.h"
#include "core/state/CaminhoLocal.h"
#include "core/system/ArquivoIni.h"
#include "tests/documents/LeituraArquivos.h"
#include "tests/exports/crc/LeituraCargaCRC.h"
#include "tests/support/BancoTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace LeituraCargaCRC;

// The same value goes to the builder and to ConfereDocumento, so the CNS read back is checked
// against the one given.
const QString CNS = QStringLiteral("123456");
const QString NOME_ARQUIVO = QStringLiteral("CRC_REGISTRO_01_03_2021_A_10_03_2021.xml");

// Every field filled with blanks around and inside, escapes and accents, long
// enough for every cut of the file.
QString ValorLongo(const char* p_Campo, int p_Semente)
{
    // The text carries the field's name and the record's seed, so a value written under the wrong
    // element or taken from the wrong record shows up as a mismatch.
    QString v = QStringLiteral(" %1 %2 ÇÃO & <x> \"a\" 'b'").arg(QLatin1String(p_Campo)).arg(p_Semente);
    // Each turn adds 6 characters until there are at least 130; with the closing blank the value
    // ends between 131 and 136 long.
    while (v.size() < 130)
        v += QStringLiteral(" ab cd");
    return v + QLatin1Char(' ');
}

// Fills a new record through the member pointers of its field table, so a field added to the table
// is filled here without a change. The record belongs to the list; the returned pointer is only
// for looking at it.
template <class T>
T* Completo(TListaRegistrosCRC<T>& p_Lista, const std::vector<TCampoCRC<T>>& p_Campos, int p_Semente)
{
    T* r = p_Lista.New();
    for (const TCampoCRC<T>& c : p_Campos)
        r->*c.membro = ValorLongo(c.nome, p_Semente);
    return r;
}

// The file the builder writes into a folder of its own, read back whole.
struct TArquivoCRC {
    // Declared first so that it is destroyed last: the folder outlives the builder that writes
    // into it.
    QTemporaryDir dir;
    TCRC_ZUZADADI crc;
    QString arquivo;
    TLeitura leitura;

    // PASTA is joined directly with the subfolders, so it has to end in a slash.
    TArquivoCRC() { crc.PASTA = dir.path() + QLatin1Char('/'); }

    // May be called again on the same builder: it writes over the same path and replaces the
    // reading.
    void Gera()
    {
        // A failed ASSERT leaves only this method, not the test that called it. The reading then
        // stays as it was, empty on a first call, which is why cases check the number of acts
        // before indexing them.
        ASSERT_TRUE(crc.GeraArquivoCRC_RegistroCivil_XML(NOME_ARQUIVO, CNS));
        arquivo = dir.path() + QStringLiteral("/CRC_SIRC/REGISTRO/A_TRANSMITIR/") + NOME_ARQUIVO;
        // Only the temporary folder itself exists beforehand, so the builder has to create
        // CRC_SIRC/REGISTRO/A_TRANSMITIR on its own.
        EXPECT_EQ(crc.FARQUIVO, arquivo);
        leitura = ConfereDocumento(arquivo, CNS);
        // A second check that doesn't rest on the reader: xmllint validates the file against a
        // schema made from the same layout tables.
        LeituraArquivos::ValidaComXmllint(arquivo, EsquemaDasTabelas().constData(), dir.path() + "/carga.xsd");
    }
};

// Checks the two repeating groups of a death, benefits and documents. Both are compared as whole
// lists, so a missing, extra or reordered group fails as well as a wrong value.
void ConfereObitoExtras(const TNo& p_Inclusao, const TCRC_RC_OBITO& o)
{
    QStringList beneficios;
    // A benefit number of blanks alone gives no group, and the following ones move up: "   ", "
    // 123 ", "" expects just "123".
    for (const QString& n : {o.NB_INSS, o.NB_INSS2, o.NB_INSS3})
        if (!n.trimmed().isEmpty())
            beneficios << n.trimmed();
    QStringList lidos;
    for (const TNo* g : p_Inclusao.Todos("BENEFICIOS_PREVIDENCIARIOS"))
        lidos << g->Texto("NUMEROBENEFICIO");
    EXPECT_EQ(lidos, beneficios);

    QStringList documentos;
    // Builds the expected line of one document as owner, type, number, issuer and state joined by
    // bars. Number, issuer and state are cut first and trimmed after, so a leading blank uses up a
    // place: a state of " SP" is cut to " S" and expected as "S".
    const auto doc = [&](const QString& p_Numero, const QString& p_Dono, const QString& p_Tipo,
                         const QString& p_Orgao, const QString& p_Uf) {
        // Unlike the benefits, the test is on the untrimmed text: an RNE of four blanks still
        // expects a group, "FALECIDO|RNE|||", with its number empty.
        if (!p_Numero.isEmpty())
            documentos << QStringList{p_Dono, p_Tipo, p_Numero.left(20).trimmed(), p_Orgao.left(2).trimmed(),
                                      p_Uf.left(2).trimmed()}
                              .join('|');
    };
    // The order of these four calls is the order the groups must have in the file.
    doc(o.RG_NUMERO, "FALECIDO", "RG", o.COD_ORGAO_RG, o.UF_RG);
    doc(o.RNE, "FALECIDO", "RNE", {}, {});
    doc(o.TITULO_ELEIT, "FALECIDO", "TITULO_DE_ELEITOR", {}, {});
    doc(o.DECL_RG_NUMERO, "DECLARANTE", "RG", o.DECL_RG_ORGAO, o.DECL_RG_UF);
    lidos.clear();
    for (const TNo* g : p_Inclusao.Todos("DOCUMENTOS")) {
        lidos << QStringList{g->Texto("DONO"), g->Texto("TIPO_DOC"), g->Texto("NUMERO"),
                             g->Texto("CODIGOORGAOEMISSOR"), g->Texto("UF_EMISSAO")}
                     .join('|');
        // These elements have no source in the record and must read empty in each document group.
        for (const char* vazio : {"DESCRICAO", "NUMERO_SERIE", "DATA_EMISSAO"})
            EXPECT_EQ(g->Texto(vazio), "");
    }
    EXPECT_EQ(lidos, documentos);
}

// A transcribed death goes out as a death: each of its fields where the death
// writes the field of that meaning, the unit of its age in years, the rest empty.
void ConfereTranscricaoObito(const TNo& p_Inclusao, const TCRC_RC_TRANSCRICAO_OBITO& t)
{
    // Pairs an element of the death layout with the transcription field that feeds it. PAIS
    // appears twice, as it fills both the country of birth and the nationality.
    const struct {
        const char* elemento;
        QString TCRC_RC_TRANSCRICAO_OBITO::*campo;
    } destinos[] = {
        {"NOMEFALECIDO", &TCRC_RC_TRANSCRICAO_OBITO::NOME_FALECIDO},
        {"NOMEPAI", &TCRC_RC_TRANSCRICAO_OBITO::NOME_PAI},
        {"NOMEMAE", &TCRC_RC_TRANSCRICAO_OBITO::NOME_MAE},
        {"MATRICULA", &TCRC_RC_TRANSCRICAO_OBITO::MATRICULA},
        {"DATAOBITO", &TCRC_RC_TRANSCRICAO_OBITO::DATA_OBITO},
        {"DATAREGISTRO", &TCRC_RC_TRANSCRICAO_OBITO::DATA_REGISTRO},
        {"DATANASCIMENTOFALECIDO", &TCRC_RC_TRANSCRICAO_OBITO::DATA_NASC},
        {"SEXO", &TCRC_RC_TRANSCRICAO_OBITO::SEXO},
        {"LOGRADOURO", &TCRC_RC_TRANSCRICAO_OBITO::ENDERECO},
        {"NUMEROLOGRADOURO", &TCRC_RC_TRANSCRICAO_OBITO::NUMERO_PREDIO},
        {"BAIRRO", &TCRC_RC_TRANSCRICAO_OBITO::BAIRRO},
        {"COMPLEMENTOLOGRADOURO", &TCRC_RC_TRANSCRICAO_OBITO::COMPLEMENTO},
        {"CODIGOIBGEMUNNATURALIDADE", &TCRC_RC_TRANSCRICAO_OBITO::IBGE_NAT},
        {"CODIGOIBGEMUNLOGRADOURO", &TCRC_RC_TRANSCRICAO_OBITO::IBGE_RES},
        {"PAISNASCIMENTO", &TCRC_RC_TRANSCRICAO_OBITO::PAIS},
        {"NACIONALIDADE", &TCRC_RC_TRANSCRICAO_OBITO::PAIS},
        {"CPFFALECIDO", &TCRC_RC_TRANSCRICAO_OBITO::CPF},
        {"FLAGDESCONHECIDO", &TCRC_RC_TRANSCRICAO_OBITO::DESCONHECIDO},
        {"CORPELE", &TCRC_RC_TRANSCRICAO_OBITO::RACA_COR},
        {"IDADE", &TCRC_RC_TRANSCRICAO_OBITO::IDADE},
        {"OBSERVACOES", &TCRC_RC_TRANSCRICAO_OBITO::OBSERVACAO},
    };
    // Walks the whole death layout rather than the table above, so an element without a pair is
    // checked too: its expected text stays empty.
    for (const TElemento& e : OBITO) {
        // Groups and the act's index hold no text taken from a field of the record, so there is
        // nothing to compare here.
        if (e.regra == R::Grupo || e.regra == R::Indice)
            continue;
        QString esperado;
        for (const auto& d : destinos)
            if (QLatin1String(d.elemento) == QLatin1String(e.nome))
                esperado = AplicaRegra(t.*d.campo, e.regra, e.n);
        // The unit has no field of its own in a transcription. It is "A" when an age is given and
        // empty when the age is blank.
        if (QLatin1String(e.nome) == QLatin1String("IDADE_DIAS_MESES_ANOS") && !t.IDADE.trimmed().isEmpty())
            esperado = "A";
        EXPECT_EQ(p_Inclusao.Texto(e.nome), esperado) << e.nome;
    }
    EXPECT_TRUE(p_Inclusao.Todos("BENEFICIOS_PREVIDENCIARIOS").empty());
    // Borrows the death's document check with a record holding just these two numbers. With both
    // filled it expects an RG and then a TITULO_DE_ELEITOR, both of the deceased, with no issuer
    // or state.
    TCRC_RC_OBITO documentos;
    documentos.RG_NUMERO = t.RG;
    documentos.TITULO_ELEIT = t.TITULO_ELEIT;
    ConfereObitoExtras(p_Inclusao, documentos);
}

// Joins the characters XML must escape with accented capitals. It has no blanks at its ends and is
// short, so neither trimming nor cutting changes it and it can be compared whole.
const QString NOME_ESPECIAL = QStringLiteral("JOÃO & <MARIA> \"D'ÁVILA\" ÇÉÍÓÚÂÊÔÀÜ");

// One row of the table: preenche fills a fresh builder, then the file is generated, then confere
// gets that builder and the reading. The name appears in the trace of a failure.
struct TCaso {
    const char* nome;
    std::function<void(TCRC_ZUZADADI&)> preenche;
    QStringList movimentos;  // N births, C marriages, O deaths in the order read
    std::function<void(const TCRC_ZUZADADI&, const TLeitura&)> confere;
};

// Turns a short form such as "NCO" into the element names of a birth, a marriage and a death. A
// letter other than N or C counts as a death, so transcribed deaths are written O as well.
QStringList Movimentos(const QString& p_Letras)
{
    QStringList m;
    for (const QChar c : p_Letras)
        m << (c == 'N' ? "MOVIMENTONASCIMENTOTN" : c == 'C' ? "MOVIMENTOCASAMENTOTC" : "MOVIMENTOOBITOTO");
    return m;
}

// The rows are independent of one another, since each runs on its own builder and folder.
const TCaso CASOS[] = {
    {"empty lists: the head alone",
     [](TCRC_ZUZADADI&) {},
     {},
     [](const TCRC_ZUZADADI&, const TLeitura& l) {
         // With no acts the root still has its three head elements, in this order, and nothing
         // after them.
         EXPECT_EQ(l.raiz.Nomes(), (QStringList{"VERSAO", "ACAO", "CNS"}));
     }},
    {"three births, two marriages, a death and two transcribed deaths, every field filled",
     [](TCRC_ZUZADADI& c) {
         // The seeds run from 1 to 8 across the four lists, so no two records hold the same values
         // and a swap between them is noticed.
         for (int i = 1; i <= 3; ++i)
             Completo(c.CRC_RC_NASCIMENTO, CAMPOS_NASCIMENTO, i);
         for (int i = 4; i <= 5; ++i)
             Completo(c.CRC_RC_CASAMENTO, CAMPOS_CASAMENTO, i);
         Completo(c.CRC_RC_OBITO, CAMPOS_OBITO, 6);
         for (int i = 7; i <= 8; ++i)
             Completo(c.CRC_RC_TRANSCRICAO_OBITO, CAMPOS_TRANSCRICAO_OBITO, i);
     },
     Movimentos("NNNCCOOO"),
     [](const TCRC_ZUZADADI& c, const TLeitura& l) {
         // The comparison of the movements doesn't stop the case when it fails, so the count is
         // checked again before the fixed indexes below are used.
         if (l.atos.size() != 8)
             return;
         for (int i = 0; i < 3; ++i) {
             const TNo& a = l.atos[size_t(i)].inclusao;
             const TCRC_RC_NASCIMENTO& n = *c.CRC_RC_NASCIMENTO.GetItem(i);
             ConfereValores(a, NASCIMENTO, n, CAMPOS_NASCIMENTO);
             // A birth with both parents named has two groups, the mother's first. The last
             // argument of ConfereValores tells the father's group from hers.
             const auto filiacoes = a.Todos("FILIACAONASCIMENTO");
             ASSERT_EQ(filiacoes.size(), 2u);
             ConfereValores(*filiacoes[0], FILIACAO, n, CAMPOS_NASCIMENTO);
             ConfereValores(*filiacoes[1], FILIACAO, n, CAMPOS_NASCIMENTO, true);
         }
         // Acts are numbered through the whole file but records within their list: marriages 0 and
         // 1 are acts 3 and 4, after three births, and the transcriptions are acts 6 and 7.
         for (int i = 0; i < 2; ++i)
             ConfereValores(l.atos[size_t(3 + i)].inclusao, CASAMENTO, *c.CRC_RC_CASAMENTO.GetItem(i),
                            CAMPOS_CASAMENTO);
         ConfereValores(l.atos[5].inclusao, OBITO, *c.CRC_RC_OBITO.GetItem(0), CAMPOS_OBITO);
         ConfereObitoExtras(l.atos[5].inclusao, *c.CRC_RC_OBITO.GetItem(0));
         // Fixed counts, so that the comparison in ConfereObitoExtras can't pass on two empty
         // lists.
         EXPECT_EQ(l.atos[5].inclusao.Todos("BENEFICIOS_PREVIDENCIARIOS").size(), 3u);
         EXPECT_EQ(l.atos[5].inclusao.Todos("DOCUMENTOS").size(), 4u);
         for (int i = 0; i < 2; ++i)
             ConfereTranscricaoObito(l.atos[size_t(6 + i)].inclusao, *c.CRC_RC_TRANSCRICAO_OBITO.GetItem(i));
     }},
    {"births only: the mother alone, then no parent named",
     [](TCRC_ZUZADADI& c) {
         TCRC_RC_NASCIMENTO* n = c.CRC_RC_NASCIMENTO.New();
         n->NOME_MAE = QStringLiteral("MARIA");
         // Only the name decides whether a parent has a group: blanks count as no name, even
         // though the father's sex is filled in.
         n->NOME_PAI = QStringLiteral("   ");
         n->SEXO_PAI = QStringLiteral("M");
         TCRC_RC_NASCIMENTO* s = c.CRC_RC_NASCIMENTO.New();
         // A tab among the blanks doesn't make a name either.
         s->NOME_MAE = QStringLiteral(" \t ");
     },
     Movimentos("NN"),
     [](const TCRC_ZUZADADI&, const TLeitura& l) {
         if (l.atos.size() != 2)
             return;
         const auto f = l.atos[0].inclusao.Todos("FILIACAONASCIMENTO");
         ASSERT_EQ(f.size(), 1u);
         EXPECT_EQ(f[0]->Texto("INDICEFILIACAO"), "1");
         EXPECT_EQ(f[0]->Texto("NOME"), "MARIA");
         const QStringList nomes = l.atos[1].inclusao.Nomes();
         EXPECT_FALSE(nomes.contains("FILIACAONASCIMENTO"));
         // The parents' groups have their place between these two elements, so without any group
         // the two must be neighbours.
         EXPECT_EQ(nomes.at(nomes.indexOf("TEXTONACIONALIDADEESTRANGEIRO") + 1), "ORGAOEMISSOREXTERIOR");
     }},
    {"the father alone gives his group, numbered 2",
     [](TCRC_ZUZADADI& c) { c.CRC_RC_NASCIMENTO.New()->NOME_PAI = QStringLiteral(" JOSÉ "); },
     Movimentos("N"),
     [](const TCRC_ZUZADADI&, const TLeitura& l) {
         const auto f = l.atos.at(0).inclusao.Todos("FILIACAONASCIMENTO");
         ASSERT_EQ(f.size(), 1u);
         // The number follows the parent, not the position: the father is 2 even when his is the
         // only group.
         EXPECT_EQ(f[0]->Texto("INDICEFILIACAO"), "2");
         EXPECT_EQ(f[0]->Texto("NOME"), "JOSÉ");
     }},
    {"a death with only its second benefit number",
     [](TCRC_ZUZADADI& c) {
         TCRC_RC_OBITO* o = c.CRC_RC_OBITO.New();
         // The blank first number must neither leave an empty group nor hold back the second.
         o->NB_INSS = QStringLiteral("   ");
         o->NB_INSS2 = QStringLiteral(" 1234567890 ");
     },
     Movimentos("O"),
     [](const TCRC_ZUZADADI&, const TLeitura& l) {
         const auto b = l.atos.at(0).inclusao.Todos("BENEFICIOS_PREVIDENCIARIOS");
         ASSERT_EQ(b.size(), 1u);
         EXPECT_EQ(b[0]->Texto("NUMEROBENEFICIO"), "1234567890");
         EXPECT_TRUE(l.atos.at(0).inclusao.Todos("DOCUMENTOS").empty());
     }},
    {"a name of 120 characters with a blank at 100, a declaration number after a blank",
     [](TCRC_ZUZADADI& c) {
         // The text is 99 letters, a blank and 20 letters. Cut to 100 it ends in the blank, which
         // trimming then removes, leaving 99; trimming before the cut would leave the blank in the
         // file.
         c.CRC_RC_NASCIMENTO.New()->NOME_REGISTRADO = QString(99, 'A') + ' ' + QString(20, 'B');
         TCRC_RC_OBITO* o = c.CRC_RC_OBITO.New();
         // Same lengths with an accented letter, which takes two bytes in UTF-8: the cut has to
         // count characters, not bytes.
         o->NOME_FALECIDO = QString(99, QChar(u'É')) + ' ' + QString(20, 'B');
         // The leading blank counts in the cut: the first 10 characters are " 123456789", which
         // trim to nine digits.
         o->NUMDECLARACAOOBITO = QStringLiteral(" 123456789012");
         // Two leading blanks and "CRM-SP 123456" make 15 characters, so the last digit falls
         // outside the cut.
         o->CRMATESTANTEPRIMARIO = QStringLiteral("  CRM-SP 1234567 ");
     },
     Movimentos("NO"),
     [](const TCRC_ZUZADADI&, const TLeitura& l) {
         EXPECT_EQ(l.atos.at(0).inclusao.Texto("NOMEREGISTRADO"), QString(99, 'A'));
         EXPECT_EQ(l.atos.at(1).inclusao.Texto("NOMEFALECIDO"), QString(99, QChar(u'É')));
         EXPECT_EQ(l.atos.at(1).inclusao.Texto("NUMDECLARACAOOBITO"), "123456789");
         EXPECT_EQ(l.atos.at(1).inclusao.Texto("CRMATESTANTEPRIMARIO"), "CRM-SP 123456");
     }},
    {"a marriage's remarks of 5000 characters keep their first 4000, blanks and all",
     [](TCRC_ZUZADADI& c) {
         // The loop stops at 2 + 625 x 8 = 5002 characters, and left(5000) brings the text to the
         // exact size. The two leading blanks are there to show that this field is cut but not
         // trimmed.
         QString obs = QStringLiteral("  ");
         while (obs.size() < 5000)
             obs += QStringLiteral("Ç linha ");
         c.CRC_RC_CASAMENTO.New()->OBSERVACOES = obs.left(5000);
     },
     Movimentos("C"),
     [](const TCRC_ZUZADADI& c, const TLeitura& l) {
         const QString lido = l.atos.at(0).inclusao.Texto("OBSERVACOES");
         EXPECT_EQ(lido.size(), 4000);
         EXPECT_EQ(lido, c.CRC_RC_CASAMENTO.GetItem(0)->OBSERVACOES.left(4000));
         EXPECT_TRUE(lido.startsWith("  Ç"));
     }},
    {"names with escapes, quotes and accented capitals read back equal",
     [](TCRC_ZUZADADI& c) {
         TCRC_RC_NASCIMENTO* n = c.CRC_RC_NASCIMENTO.New();
         n->NOME_REGISTRADO = NOME_ESPECIAL;
         n->NOME_MAE = NOME_ESPECIAL;
         TCRC_RC_CASAMENTO* k = c.CRC_RC_CASAMENTO.New();
         k->NOME_CONJUGE1 = NOME_ESPECIAL;
         k->NOMEPAI_CONJUGE2 = NOME_ESPECIAL;
         TCRC_RC_OBITO* o = c.CRC_RC_OBITO.New();
         o->NOME_FALECIDO = NOME_ESPECIAL;
         o->NOMEDECLARANTE = NOME_ESPECIAL;
         c.CRC_RC_TRANSCRICAO_OBITO.New()->NOME_MAE = NOME_ESPECIAL;
     },
     Movimentos("NCOO"),
     [](const TCRC_ZUZADADI&, const TLeitura& l) {
         if (l.atos.size() != 4)
             return;
         EXPECT_EQ(l.atos[0].inclusao.Texto("NOMEREGISTRADO"), NOME_ESPECIAL);
         // Just the mother is named, so the first group is hers.
         EXPECT_EQ(l.atos[0].inclusao.Todos("FILIACAONASCIMENTO").at(0)->Texto("NOME"), NOME_ESPECIAL);
         EXPECT_EQ(l.atos[1].inclusao.Texto("NOMECONJUGE1"), NOME_ESPECIAL);
         EXPECT_EQ(l.atos[1].inclusao.Texto("NOMEPAICONJUGE2"), NOME_ESPECIAL);
         EXPECT_EQ(l.atos[2].inclusao.Texto("NOMEFALECIDO"), NOME_ESPECIAL);
         EXPECT_EQ(l.atos[2].inclusao.Texto("NOMEDECLARANTE"), NOME_ESPECIAL);
         EXPECT_EQ(l.atos[3].inclusao.Texto("NOMEMAE"), NOME_ESPECIAL);
         // A transcription without an age carries no unit.
         EXPECT_EQ(l.atos[3].inclusao.Texto("IDADE_DIAS_MESES_ANOS"), "");
     }},
    {"an RNE of blanks gives its group with an empty number",
     [](TCRC_ZUZADADI& c) { c.CRC_RC_OBITO.New()->RNE = QStringLiteral("    "); },
     Movimentos("O"),
     [](const TCRC_ZUZADADI&, const TLeitura& l) {
         // The group depends on the text as stored and the number on the trimmed text, so four
         // blanks give a group with an empty number.
         const auto d = l.atos.at(0).inclusao.Todos("DOCUMENTOS");
         ASSERT_EQ(d.size(), 1u);
         EXPECT_EQ(d[0]->Texto("TIPO_DOC"), "RNE");
         EXPECT_EQ(d[0]->Texto("DONO"), "FALECIDO");
         EXPECT_EQ(d[0]->Texto("NUMERO"), "");
     }},
    {"control characters pasted into a remark are dropped, the rest kept",
     [](TCRC_ZUZADADI& c) {
         // XML 1.0 doesn't allow U+0001, U+001F or U+FFFF even as escapes, so they have to go.
         // Line feed and tab are allowed and must stay, including the tab at the end.
         c.CRC_RC_OBITO.New()->OBSERVACAO = QStringLiteral("linha 1") + QChar(0x01) + QStringLiteral("\nlinha") +
                                             QChar(0x1F) + QStringLiteral(" 2\t") + QChar(0xFFFF);
     },
     Movimentos("O"),
     [](const TCRC_ZUZADADI&, const TLeitura& l) {
         EXPECT_EQ(l.atos.at(0).inclusao.Texto("OBSERVACOES"), "linha 1\nlinha 2\t");
     }},
};

TEST(CargaRegistrosCRC, EachCaseReadsBackAsTheLayoutSays)
{
    for (const TCaso& caso : CASOS) {
        SCOPED_TRACE(caso.nome);
        // A new builder and folder for each case, so no records or files carry over from the case
        // before.
        TArquivoCRC a;
        caso.preenche(a.crc);
        a.Gera();
        EXPECT_EQ(a.leitura.Movimentos(), caso.movimentos);
        // After a generation the counter holds the number of acts written, 0 for empty lists.
        EXPECT_EQ(a.crc.INDICEREGISTRO, caso.movimentos.size());
        caso.confere(a.crc, a.leitura);
    }
}

// Two exports, each with its builder, both number their acts from 1; a
// builder asked twice does too.
TEST(CargaRegistrosCRC, EveryFileNumbersItsActsFromOne)
{
    // The second round would begin at 3 if the numbering were shared between builders.
    for (int exportacao = 0; exportacao < 2; ++exportacao) {
        TArquivoCRC a;
        Completo(a.crc.CRC_RC_CASAMENTO, CAMPOS_CASAMENTO, 1);
        Completo(a.crc.CRC_RC_OBITO, CAMPOS_OBITO, 2);
        a.Gera();
        ASSERT_EQ(a.leitura.atos.size(), 2u);
        EXPECT_EQ(a.leitura.atos[0].inclusao.Texto("INDICEREGISTRO"), "1");
        // Generating doesn't empty the lists, so the same two acts are written again. The counter
        // has to start over: 2 at the end, not 4.
        a.Gera();
        EXPECT_EQ(a.leitura.Movimentos(), Movimentos("CO"));
        EXPECT_EQ(a.crc.INDICEREGISTRO, 2);
    }
}

// The file goes into the office's folder as stored, through this workstation's
// mapping of its share, which the builder keeps in the office's form.
TEST(CargaRegistrosCRC, TheStoredFolderIsWrittenThroughItsLocalMapping)
{
    // Has to come first: it sets up the program's folder, where the INI with the mapping is
    // written below.
    TPastaProgramaTeste pasta;
    QTemporaryDir compartilhada;
    TArquivoIni ini(pasta.Pasta() + "DUXOR_BANCO.INI");
    // The key is the share as the office names it and the value is this workstation's folder for
    // it, here a temporary one.
    ASSERT_TRUE(ini.GravaTexto(SECAO_PASTAS_REDE, "\\\\192.168.0.5\\DUXOR", compartilhada.path()));
    ASSERT_TRUE(QDir().mkpath(compartilhada.path() + "/ZUZADADI"));
    TCRC_ZUZADADI crc;
    EXPECT_EQ(crc.PASTA, pasta.Pasta());  // the program's folder until the export sets another
    crc.PASTA = QStringLiteral("\\\\192.168.0.5\\DUXOR\\ZUZADADI\\");
    crc.CRC_RC_NASCIMENTO.New()->NOME_REGISTRADO = QStringLiteral("ANA");
    ASSERT_TRUE(crc.GeraArquivoCRC_RegistroCivil_XML(NOME_ARQUIVO, CNS));
    // The mapped folder takes the place of the share, and the rest of the stored path follows it
    // with slashes.
    const QString arquivo = compartilhada.path() + "/ZUZADADI/CRC_SIRC/REGISTRO/A_TRANSMITIR/" + NOME_ARQUIVO;
    EXPECT_EQ(crc.FARQUIVO, arquivo);
    // Only FARQUIVO holds the local path. PASTA has to come through the export unchanged.
    EXPECT_EQ(crc.PASTA, "\\\\192.168.0.5\\DUXOR\\ZUZADADI\\");
    EXPECT_EQ(ConfereDocumento(arquivo, CNS).Movimentos(), Movimentos("N"));

    // A share without a mapping is refused with an exception of its own kind, not the one used for
    // failed writes.
    crc.PASTA = QStringLiteral("\\\\192.168.0.9\\OUTRA\\");
    EXPECT_THROW(crc.GeraArquivoCRC_RegistroCivil_XML(NOME_ARQUIVO, CNS), ECaminhoLocal);
}

// A folder that cannot take the file, or a name taken by a folder: the error
// names the path and its reason, and no file, whole or half, is left.
TEST(CargaRegistrosCRC, AFailedWriteRaisesNamingThePathAndLeavesNoFile)
{
    QTemporaryDir dir;
    const QString transmitir = dir.path() + "/CRC_SIRC/REGISTRO/A_TRANSMITIR";
    ASSERT_TRUE(QDir().mkpath(transmitir));

    // A read-only folder: this one when its permissions hold for this user
    // (they do not for root), else a folder of the system nobody may write.
    QString pastaSomenteLeitura = dir.path() + "/LEITURA/";
    ASSERT_TRUE(QDir().mkpath(pastaSomenteLeitura));
    // Without write permission the builder can't create its subfolders there, so the failure comes
    // before any file is opened.
    QFile::setPermissions(pastaSomenteLeitura, QFile::ReadOwner | QFile::ExeOwner);
    // Tries the permission out instead of asking who the user is: if a file can be created all the
    // same, it is removed and /sys/ is used.
    if (QFile f(pastaSomenteLeitura + "teste"); f.open(QIODevice::WriteOnly)) {
        f.remove();
        pastaSomenteLeitura = QStringLiteral("/sys/");
    }
    // A folder that already has the file's name makes the final write fail even though the folder
    // around it is writable.
    ASSERT_TRUE(QDir().mkpath(transmitir + "/" + NOME_ARQUIVO));  // the name is a folder's

    const struct {
        const char* nome;
        QString pasta;
    } casos[] = {{"read-only folder", pastaSomenteLeitura}, {"name of a folder", dir.path() + "/"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TCRC_ZUZADADI crc;
        crc.PASTA = c.pasta;
        Completo(crc.CRC_RC_OBITO, CAMPOS_OBITO, 1);
        // The full path that the error has to mention, also used afterwards to see that no file is
        // there.
        const QString esperado = c.pasta + "CRC_SIRC/REGISTRO/A_TRANSMITIR/" + NOME_ARQUIVO;
        try {
            crc.GeraArquivoCRC_RegistroCivil_XML(NOME_ARQUIVO, CNS);
            // Reached only when no exception was thrown.
            ADD_FAILURE() << "nenhum erro";
        } catch (const EArquivoCRC& e) {
            const QString mensagem = QString::fromStdString(e.what());
            EXPECT_TRUE(mensagem.contains(esperado)) << e.what();
            // At least five characters must follow the path, so a message that ends with the path,
            // without a reason, fails.
            EXPECT_GT(mensagem.size(), mensagem.indexOf(esperado) + esperado.size() + 4) << "sem o motivo: " << e.what();
        }
        // Asks for a file, not for existence: in the second case the path does exist, as the
        // folder made above.
        EXPECT_FALSE(QFileInfo(esperado).isFile());
    }
    // Nothing but the folder in the way was left behind.
    EXPECT_EQ(QDir(transmitir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{NOME_ARQUIVO});
    // Write permission is given back before the temporary folder is removed. The path is spelled
    // out because pastaSomenteLeitura may point to /sys/ by now.
    QFile::setPermissions(dir.path() + "/LEITURA/", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(CargaRegistrosCRC, ListsOwnTheirRecordsAndReplaceThemByIndex)
{
    TCRC_RC_TRANSCRICAO_OBITOList lista;
    TCRC_RC_TRANSCRICAO_OBITO* primeiro = lista.New();
    primeiro->NOME_FALECIDO = "A";
    lista.New()->NOME_FALECIDO = "B";
    ASSERT_EQ(lista.Count(), 2);
    // The pointer from New stays valid after another record is added.
    EXPECT_EQ(lista.GetItem(0), primeiro);
    // From SetItem on the list owns this record, so the test must not delete it.
    auto* novo = new TCRC_RC_TRANSCRICAO_OBITO;
    novo->NOME_FALECIDO = "C";
    lista.SetItem(1, novo);
    EXPECT_EQ(lista.GetItem(1)->NOME_FALECIDO, "C");
    // SetItem replaces and doesn't insert: the count stays at 2.
    EXPECT_EQ(lista.Count(), 2);
    // The index equal to the count is already out of range, as is a negative one.
    EXPECT_THROW(lista.GetItem(2), std::out_of_range);
    EXPECT_THROW(lista.GetItem(-1), std::out_of_range);
}

}  // namespace
