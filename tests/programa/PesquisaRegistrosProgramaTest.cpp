// Every search field the record forms offer, in the program as main starts
// it on a database made by criabanco: the clerk picks the field, types the
// value the entry holds there, and the search answers that entry and not a
// second one that holds nothing there, through an index of its table.
#include "birth/nascimento/FrmRegistroNascimento.h"
#include "core/base/ChaveFonetica.h"
#include "tests/programa/ProgramaReal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct TFormulario {
    const char* acao;
    const char* tabela;  // the form's own table, its alias in the FROM
    const char* chave;   // the key column that tells the two entries apart
    int alvo = 41;       // the entry searched for
    int outro = 42;      // the entry that must not be found
};

class PesquisaRegistrosPrograma : public TProgramaReal {
protected:
    void SetUp() override
    {
        TProgramaReal::SetUp();
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (501, 'CAMPO GRANDE', 'MS', '5002704')");
        Sql("UPDATE OR INSERT INTO LOCALIDADE (CODLOCALIDADE, NOMELOCALIDADE, STATUS) VALUES (1, 'SEDE', 'A') "
            "MATCHING (CODLOCALIDADE)");
        // The entry searched for (key 41) and the other one (key 42).
        for (int k : {41, 42}) {
            Sql(QStringLiteral("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, NOME) VALUES (%1, 1, 'N%1')").arg(k));
            Sql(QStringLiteral("INSERT INTO OBITO (CODOBITO, CODLOCALIDADE) VALUES (%1, 1)").arg(k));
            Sql(QStringLiteral("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO, SEXO) VALUES (%1, 'NOIVO %1', 'M')").arg(k));
            Sql(QStringLiteral("INSERT INTO NOIVA (CODNOIVA, NOMENOIVA, SEXO) VALUES (%1, 'NOIVA %1', 'F')").arg(k));
            Sql(QStringLiteral("INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA, CODLOCALIDADE, LETRA_LIVRO, "
                               "LIVROCASAMENTO) VALUES (%1, %1, %1, 1, 'B0', 1)")
                    .arg(k));
            // Two processes not yet registered.
            Sql(QStringLiteral("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO, SEXO) VALUES (%1, 'NOIVO %1', 'M')").arg(k + 2));
            Sql(QStringLiteral("INSERT INTO NOIVA (CODNOIVA, NOMENOIVA, SEXO) VALUES (%1, 'NOIVA %1', 'F')").arg(k + 2));
            Sql(QStringLiteral("INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA, CODLOCALIDADE, LETRA_LIVRO) "
                               "VALUES (%1, %1, %1, 1, 'B0')")
                    .arg(k + 2));
            Sql(QStringLiteral("INSERT INTO PATERNIDADE (CODPATERNIDADE, NOME, CODNASCIMENTO, CODCIDADE_1, ESTADOCIVIL) "
                               "VALUES (%1, 'PAI %1', %1, 501, 'S')")
                    .arg(k));
        }
        // Parties enough for the optimizer to weigh a name's index as an office's would.
        Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 100; BEGIN WHILE (I < 2100) DO BEGIN "
            "INSERT INTO NOIVO (CODNOIVO, NOMENOIVO, NOVONOMENOIVO, SEXO) VALUES (:I, 'NOIVO ' || :I, 'NOVO ' || :I, 'M'); "
            "INSERT INTO NOIVA (CODNOIVA, NOMENOIVA, NOVONOMENOIVA, SEXO) VALUES (:I, 'NOIVA ' || :I, 'NOVA ' || :I, 'F'); "
            "INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA, CODLOCALIDADE, LETRA_LIVRO, LIVROCASAMENTO, "
            "SITUACAOREGISTRO) VALUES (:I, :I, :I, 1, 'B0', 1, 'C'); I = I + 1; END END");
        for (const char* indice : {"IX_NOIVO_NOMENOIVO", "IX_NOIVO_NOVONOMENOIVO", "IX_NOIVA_NOMENOIVA",
                                   "IX_NOIVA_NOVONOMENOIVA", "IX_CASAMENTO_NOIVO", "IX_CASAMENTO_NOIVA"})
            Sql(QStringLiteral("SET STATISTICS INDEX ") + QString::fromLatin1(indice));
    }

    // The table and column behind a search column: "O.NOMENOIVO" lies in the
    // table the FROM names with the alias O, a bare column in the first table
    // of the FROM that holds it.
    std::pair<QString, QString> TabelaColuna(const QString& p_From, const QString& p_Coluna) const
    {
        const qsizetype ponto = p_Coluna.indexOf(QLatin1Char('.'));
        const QString alias = ponto < 0 ? QString() : p_Coluna.left(ponto);
        const QString coluna = p_Coluna.mid(ponto + 1);
        static const QRegularExpression tabelas(QStringLiteral("\\b(?:FROM|JOIN)\\s+([A-Z_0-9]+)(?:\\s+([A-Z]\\w*))?"));
        for (auto it = tabelas.globalMatch(p_From); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (!alias.isEmpty() ? m.captured(2) == alias
                                 : Escalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE "
                                                          "RDB$RELATION_NAME = '%1' AND RDB$FIELD_NAME = '%2'")
                                               .arg(m.captured(1), coluna))
                                           .toInt() > 0)
                return {m.captured(1), coluna};
        }
        return {};
    }

    // Gives the entry 41 a value in the column and leaves it empty in 42;
    // answers the text a clerk types to find it.
    QString Preenche(const QString& p_Tabela, const QString& p_Coluna, const QString& p_ChaveTabela, int p_Chave41,
                     int p_Chave42) const
    {
        auto con = NovaConexao();
        TComandoFirebird tipo(*con, QStringLiteral(
                                        "SELECT F.RDB$FIELD_TYPE, F.RDB$FIELD_LENGTH FROM RDB$RELATION_FIELDS R JOIN "
                                        "RDB$FIELDS F ON (R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME) WHERE "
                                        "R.RDB$RELATION_NAME = ? AND R.RDB$FIELD_NAME = ?"));
        tipo.DefineParametros({p_Tabela, p_Coluna});
        tipo.Abre();
        EXPECT_TRUE(tipo.Proximo()) << p_Tabela.toStdString() << "." << p_Coluna.toStdString();
        const int t = tipo.Valor(0).toInt();
        const int tamanho = tipo.Valor(1).toInt();
        tipo.Fecha();
        QString valor, texto;
        switch (t) {
        case 7: case 8: case 16:  // numbers: the entry's own key, so that two forms' entries never
                                  // hold one proclamation numbering
            valor = texto = QString::number(p_Chave41);
            break;
        case 12:  // date
            valor = QStringLiteral("'2020-01-02'");
            texto = QStringLiteral("02/01/2020");
            break;
        case 13:  // time
            valor = QStringLiteral("'10:30:00'");
            texto = QStringLiteral("10:30");
            break;
        case 35:  // timestamp
            valor = QStringLiteral("'2020-01-02 00:00:00'");
            texto = QStringLiteral("02/01/2020");
            break;
        default:  // text: a value of the column's width that no other row holds
            // (an active entry stays active: a form may show only those)
            texto = p_Coluna == QLatin1String("SITUACAOREGISTRO") ? QStringLiteral("A") : QStringLiteral("XYZ").left(tamanho);
            valor = QLatin1Char('\'') + texto + QLatin1Char('\'');
        }
        Sql(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4 = %5").arg(p_Tabela, p_Coluna, valor, p_ChaveTabela).arg(p_Chave41));
        // The other entry holds nothing there, or another value where the column needs one.
        const QString outro = p_Coluna == QLatin1String("SITUACAOREGISTRO") ? QStringLiteral("'C'")
                              : t == 12 ? QStringLiteral("'2019-05-06'") : t == 13 ? QStringLiteral("'08:15:00'")
                              : t == 35 ? QStringLiteral("'2019-05-06 00:00:00'")
                              : t == 7 || t == 8 || t == 16 ? QStringLiteral("8") : QLatin1Char('\'') + QStringLiteral("ABC").left(tamanho) + QLatin1Char('\'');
        const bool nulo = Escalar(QStringLiteral("SELECT COALESCE(R.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0) FROM "
                                                 "RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON (R.RDB$FIELD_SOURCE = "
                                                 "F.RDB$FIELD_NAME) WHERE R.RDB$RELATION_NAME = '%1' AND "
                                                 "R.RDB$FIELD_NAME = '%2'")
                                      .arg(p_Tabela, p_Coluna))
                              .toInt() == 0;
        Sql(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4 = %5")
                .arg(p_Tabela, p_Coluna, nulo ? QStringLiteral("NULL") : outro, p_ChaveTabela)
                .arg(p_Chave42));
        return texto;
    }
};

const TFormulario FORMULARIOS[] = {
    {"ActnRegistroNascimento", "NASCIMENTO", "CODNASCIMENTO"},
    {"ActnRegistroObito", "OBITO", "CODOBITO"},
    {"Action4", "CASAMENTO", "PROCESSO"},
    {"ActnProcessoCasamento", "CASAMENTO", "PROCESSO", 43, 44},
    {"ActnPaternidade", "PATERNIDADE", "CODPATERNIDADE"},
};

TEST_F(PesquisaRegistrosPrograma, CadaCampoOferecidoAchaSuaEntradaPorUmIndice)
{
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    auto con = NovaConexao();
    for (const TFormulario& form : FORMULARIOS) {
        SCOPED_TRACE(form.acao);
        TFrmCadastro* f = AbreCadastro(QString::fromLatin1(form.acao));
        ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
        const QString from = f->gv_SQLConsulta_From;
        const QString principal = QString::fromLatin1(form.tabela);
        const QRegularExpression aliasPrincipal(QStringLiteral("FROM\\s+") + principal + QStringLiteral("\\s+([A-Z])\\b"));
        const QRegularExpressionMatch ma = aliasPrincipal.match(from);
        const QString prefixo = ma.hasMatch() ? ma.captured(1) + QLatin1Char('.') : QString();
        ASSERT_GT(f->CmbBxCampoPesquisa->count(), 0);
        for (int i = 0; i < f->CmbBxCampoPesquisa->count(); ++i) {
            f->CmbBxCampoPesquisa->setCurrentIndex(i);
            f->CmbBxCampoPesquisaChange(f->CmbBxCampoPesquisa);
            const QString campo = f->gv_CampoPesquisa;
            SCOPED_TRACE((f->CmbBxCampoPesquisa->currentText() + " = " + campo).toStdString());
            const auto [tabela, coluna] = TabelaColuna(from, campo);
            ASSERT_FALSE(tabela.isEmpty());
            // The row of that table the two entries join.
            QString chaveTabela = QString::fromLatin1(form.chave);
            if (tabela != principal)
                chaveTabela = tabela == QLatin1String("NASCIMENTO") ? QStringLiteral("CODNASCIMENTO")
                              : tabela == QLatin1String("NOIVO")    ? QStringLiteral("CODNOIVO")
                              : tabela == QLatin1String("NOIVA")    ? QStringLiteral("CODNOIVA")
                                                                    : QStringLiteral("CODLOCALIDADE");
            if (chaveTabela == QLatin1String("CODLOCALIDADE"))
                continue;  // both entries lie in one locality: that search cannot tell them apart
            // The key itself is the entry's number.
            const QString texto =
                coluna == chaveTabela ? QString::number(form.alvo)
                                      : Preenche(tabela, coluna, chaveTabela, form.alvo, form.outro);
            f->LbldEdtPesquisarPorCadastro->setText(texto);
            Gravador().Limpa();
            f->SpdBtnLocalizar->click();
            QApplication::processEvents();
            const QString sql = f->CDSConsulta().TextoComando();
            if (!f->CDSConsulta().Ativo()) {
                ADD_FAILURE() << sql.toStdString() << " " << Textos().join("|").toStdString();
                continue;
            }
            QList<int> achados;
            const TCampoMemoria* chave = f->CDSConsulta().ProcuraCampo(QString::fromLatin1(form.chave));
            ASSERT_NE(chave, nullptr);
            for (int l = 0; l < f->CDSConsulta().QuantidadeRegistros(); ++l)
                achados << f->CDSConsulta().ValorEm(l, chave->Indice()).toInt();
            EXPECT_EQ(achados, QList<int>{form.alvo}) << sql.toStdString() << " " << Textos().join("|").toStdString();
            // The searched table is read through an index that begins with the
            // searched column, and the form's own table is never read whole.
            const QString plano = BancoTeste::Plano(*con, sql);
            const qsizetype ponto = campo.indexOf(QLatin1Char('.'));
            const QString lida = ponto > 0 ? campo.left(ponto) : prefixo.isEmpty() ? tabela : prefixo.left(1);
            bool porIndice = false;
            // "X INDEX (A, B)", or "X ORDER A" walking the index in the search's order.
            const QRegularExpression acesso(QStringLiteral("\\b") + lida +
                                            QStringLiteral(" (?:ORDER (\\w+)(?: INDEX \\(([^)]*)\\))?|INDEX \\(([^)]*)\\))"));
            for (auto it = acesso.globalMatch(plano); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const QString indices = m.captured(1) + QLatin1Char(',') + m.captured(2) + QLatin1Char(',') + m.captured(3);
                for (const QString& indice : indices.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                    // The column leads the index, or follows the locality the join binds.
                    const QString segmentos =
                        Escalar(QStringLiteral("SELECT LIST(TRIM(RDB$FIELD_NAME), ',') FROM (SELECT RDB$FIELD_NAME FROM "
                                               "RDB$INDEX_SEGMENTS WHERE RDB$INDEX_NAME = '%1' ORDER BY RDB$FIELD_POSITION)")
                                    .arg(indice.trimmed()))
                            .toString();
                    porIndice = porIndice || segmentos.section(QLatin1Char(','), 0, 0) == coluna ||
                                segmentos.startsWith(QStringLiteral("CODLOCALIDADE,") + coluna);
                }
            }
            const QString propria = prefixo.isEmpty() ? principal : prefixo.left(1);
            EXPECT_TRUE(porIndice && !plano.contains(QRegularExpression(QStringLiteral("\\b") + propria +
                                                                        QStringLiteral(" NATURAL"))))
                << sql.toStdString() << "\n" << plano.toStdString();
        }
    }
}

// The phonetic name of the birth and death forms finds the rows whose key
// starts with the text as typed or with the text's key, in the key's order
// (ties as the index holds them), as the plain alternative of the two
// answers on the same rows: names whose typed text and key both match, keys
// that lie between the two and match neither, texts with wildcards, texts
// whose typed form matches nothing.
TEST_F(PesquisaRegistrosPrograma, ONomeFoneticoAchaAsMesmasLinhasNaMesmaOrdem)
{
    struct TLinha {
        int chave;
        const char* nome;
        const char* fonetico;  // stored as it stands, or the name's key when null
    };
    const TLinha linhas[] = {
        {100, "MARIA SILVA", nullptr}, {101, "MARIO SOUZA", nullptr}, {102, "MIRIAM COSTA", nullptr},
        {103, "MARINA LIMA", nullptr}, {104, "MARIA X", "MARIA X"},  {105, "MARIA SILVA", nullptr},
        {106, "SILVANA REIS", nullptr}, {107, "SILVA", nullptr},     {108, "SILVA", "SILVA"},
        {109, "CELIA ROCHA", nullptr}, {110, "CELSO ROCHA", nullptr}, {111, "DENISE PRADO", nullptr},
        {112, "MR", "MR"},              {113, "JOSE MELO", nullptr},  {114, "SKARLET", nullptr},
    };
    for (const TLinha& l : linhas) {
        const QString nome = QString::fromLatin1(l.nome);
        const QString fonetico = l.fonetico ? QString::fromLatin1(l.fonetico) : ChaveFonetica(nome);
        Sql(QStringLiteral("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, NOME, NOME_FONETICO) VALUES (%1, 1, "
                           "'%2', '%3')")
                .arg(l.chave)
                .arg(nome, fonetico));
        Sql(QStringLiteral("INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, NOME, NOME_FONETICO) VALUES (%1, 1, '%2', '%3')")
                .arg(l.chave)
                .arg(nome, fonetico));
    }
    // Entries enough for the optimizer to weigh the key's index as an office's would.
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1000; BEGIN WHILE (I < 3000) DO BEGIN "
        "INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, NOME, NOME_FONETICO) VALUES (:I, 1, 'Z' || :I, 'Z' || :I); "
        "INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, NOME, NOME_FONETICO) VALUES (:I, 1, 'Z' || :I, 'Z' || :I); "
        "I = I + 1; END END");
    for (const char* indice : {"IX_NASCIMENTO_NOME_FONETICO", "IX_OBITO_NOME_FONETICO"})
        Sql(QStringLiteral("SET STATISTICS INDEX ") + QString::fromLatin1(indice));
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    auto con = NovaConexao();
    // The rows the two alternatives answer, in the key's order: ties were
    // saved in the order of their numbers.
    const auto esperados = [&](const QString& p_Tabela, const QString& p_Chave, const QString& p_Texto) {
        const QString digitado = p_Texto + QLatin1Char('%');
        QString chave;
        for (const QString& parte : digitado.split(QLatin1Char('%')))
            chave += (chave.isEmpty() && !digitado.startsWith(QLatin1Char('%')) ? QString() : QStringLiteral("%")) +
                     ChaveFonetica(parte);
        TComandoFirebird cmd(*con, QStringLiteral("SELECT %1 FROM %2 WHERE NOME_FONETICO LIKE ? OR NOME_FONETICO LIKE "
                                                  "? ORDER BY NOME_FONETICO, %1")
                                       .arg(p_Chave, p_Tabela));
        cmd.DefineParametros({digitado, chave});
        cmd.Abre();
        QList<int> r;
        while (cmd.Proximo())
            r << cmd.Valor(0).toInt();
        return r;
    };
    // MARIA: 104 by the text, the MR keys by the key; SILVA: 108 and the
    // SLV keys, SKARLET between them; CELIA: its text and key far apart.
    const char* textos[] = {"MARIA", "MR", "SILVA", "CELIA", "MA%A", "%LV", "M", "JOSE"};
    for (const TFormulario& form : {FORMULARIOS[0], FORMULARIOS[1]}) {
        SCOPED_TRACE(form.acao);
        TFrmCadastro* f = AbreCadastro(QString::fromLatin1(form.acao));
        ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
        const int i = f->CmbBxCampoPesquisa->findText(QStringLiteral("Nome Fonético"));
        ASSERT_GE(i, 0);
        f->CmbBxCampoPesquisa->setCurrentIndex(i);
        f->CmbBxCampoPesquisaChange(f->CmbBxCampoPesquisa);
        for (const char* texto : textos) {
            SCOPED_TRACE(texto);
            const QList<int> esperado =
                esperados(QString::fromLatin1(form.tabela), QString::fromLatin1(form.chave), QString::fromLatin1(texto));
            f->LbldEdtPesquisarPorCadastro->setText(QString::fromLatin1(texto));
            f->SpdBtnLocalizar->click();
            QApplication::processEvents();
            const QString sql = f->CDSConsulta().TextoComando();
            QList<int> achados;
            if (f->CDSConsulta().Ativo()) {
                const TCampoMemoria* chave = f->CDSConsulta().ProcuraCampo(QString::fromLatin1(form.chave));
                ASSERT_NE(chave, nullptr);
                for (int l = 0; l < f->CDSConsulta().QuantidadeRegistros(); ++l)
                    achados << f->CDSConsulta().ValorEm(l, chave->Indice()).toInt();
            }
            EXPECT_EQ(achados, esperado) << sql.toStdString();
            // The key's index serves the search, and is never walked whole
            // to check each entry against the ranges of the two alternatives.
            const QString plano = BancoTeste::Plano(*con, sql);
            const QString indice = QStringLiteral("IX_%1_NOME_FONETICO").arg(QString::fromLatin1(form.tabela));
            EXPECT_TRUE(plano.contains(indice) && !plano.contains(QStringLiteral("ORDER ") + indice + QStringLiteral(" INDEX")) &&
                        !plano.contains(QRegularExpression(QStringLiteral("\\b(NASCIMENTO|O) NATURAL"))))
                << sql.toStdString() << "\n" << plano.toStdString();
            // A text whose typed form no key starts with is the key's one
            // range, read in the index's order from its first match.
            if (qstrcmp(texto, "CELIA") == 0 || qstrcmp(texto, "JOSE") == 0) {
                EXPECT_TRUE(plano.contains(QStringLiteral("ORDER ") + indice)) << plano.toStdString();
            }
        }
        // The cases that tell the alternatives apart are there.
        const auto de = [&](const char* p_Texto) {
            return esperados(QString::fromLatin1(form.tabela), QString::fromLatin1(form.chave), QString::fromLatin1(p_Texto));
        };
        EXPECT_TRUE(de("MARIA").contains(104) && de("MARIA").contains(100) && de("MARIA").contains(105));
        EXPECT_TRUE(de("SILVA").contains(108) && de("SILVA").contains(107) && !de("SILVA").contains(114));
        EXPECT_TRUE(de("CELIA").contains(109) && !de("CELIA").contains(111));
    }
}

// The death form's locality finds the deaths of the localities whose name
// starts with the text, in the name's order, as the join of the two tables
// answers them: the seat alone holding more than a page, two and four
// localities, a text that begins with "%", one that matches none. Deaths of
// one locality may come in another order than the join's; their set is the
// same.
TEST_F(PesquisaRegistrosPrograma, ALocalidadeDoObitoAchaAsMesmasLinhasNaOrdemDoNome)
{
    struct TLocalidade {
        int codigo;
        const char* nome;
        int obitos;
    };
    // Codes out of the names' order, so that an order by the code shows.
    const TLocalidade localidades[] = {{1, "SEDE", 150}, {2, "SAO PEDRO", 5}, {3, "DISTRITO SAO JOSE", 30},
                                       {4, "SANTA RITA", 20}};
    int chave = 1000;
    for (const TLocalidade& l : localidades) {
        Sql(QStringLiteral("UPDATE OR INSERT INTO LOCALIDADE (CODLOCALIDADE, NOMELOCALIDADE, STATUS) VALUES (%1, '%2', "
                           "'A') MATCHING (CODLOCALIDADE)")
                .arg(l.codigo)
                .arg(QString::fromLatin1(l.nome)));
        // Saved in the reverse of their terms' order.
        for (int i = 0; i < l.obitos; ++i, ++chave)
            Sql(QStringLiteral("INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, NOME, LIVROOBITO, ORDEMOBITO) VALUES (%1, %2, "
                               "'FALECIDO %1', 1, %3)")
                    .arg(chave)
                    .arg(l.codigo)
                    .arg(1000 - i));
    }
    for (const char* indice : {"IX_OBITO_TERMO", "IX_LOCALIDADE_NOMELOCALIDADE"})
        Sql(QStringLiteral("SET STATISTICS INDEX ") + QString::fromLatin1(indice));
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    auto con = NovaConexao();
    using TGrupos = QList<std::pair<QString, QList<int>>>;
    // The deaths of each locality name in turn, their keys sorted.
    const auto agrupa = [](const QList<std::pair<QString, int>>& p_Linhas) {
        TGrupos g;
        for (const auto& [nome, codigo] : p_Linhas) {
            if (g.isEmpty() || g.back().first != nome)
                g.append({nome, {}});
            g.back().second << codigo;
        }
        for (auto& [nome, codigos] : g)
            std::sort(codigos.begin(), codigos.end());
        return g;
    };
    const auto esperados = [&](const QString& p_Texto) {
        TComandoFirebird cmd(*con, QStringLiteral("SELECT L.NOMELOCALIDADE, O.CODOBITO FROM OBITO O JOIN LOCALIDADE L ON "
                                                  "(O.CODLOCALIDADE = L.CODLOCALIDADE) WHERE L.NOMELOCALIDADE LIKE ? "
                                                  "ORDER BY L.NOMELOCALIDADE"));
        cmd.DefineParametros({p_Texto + QLatin1Char('%')});
        cmd.Abre();
        QList<std::pair<QString, int>> r;
        while (cmd.Proximo())
            r.append({cmd.Valor(0).toString().trimmed(), cmd.Valor(1).toInt()});
        return agrupa(r);
    };
    TFrmCadastro* f = AbreCadastro(QStringLiteral("ActnRegistroObito"));
    ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
    const int i = f->CmbBxCampoPesquisa->findText(QStringLiteral("Localidade de Registro"));
    ASSERT_GE(i, 0);
    f->CmbBxCampoPesquisa->setCurrentIndex(i);
    f->CmbBxCampoPesquisaChange(f->CmbBxCampoPesquisa);
    struct TCaso {
        const char* texto;
        int localidades;
        bool umaLocalidade;  // read through the deaths' own index in the locality's order
    };
    // The seat alone holds more than a page of deaths.
    const TCaso casos[] = {{"SEDE", 1, true},  {"DISTRITO", 1, false}, {"SA", 2, false},      {"S", 3, false},
                           {"%JOSE", 1, false}, {"XYZ", 0, false},      {"SAO PEDRO", 1, false}};
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.texto);
        const TGrupos esperado = esperados(QString::fromLatin1(c.texto));
        ASSERT_EQ(esperado.size(), c.localidades);
        f->LbldEdtPesquisarPorCadastro->setText(QString::fromLatin1(c.texto));
        f->SpdBtnLocalizar->click();
        QApplication::processEvents();
        const QString sql = f->CDSConsulta().TextoComando();
        qsizetype total = 0;
        for (const auto& grupo : esperado)
            total += grupo.second.size();
        EXPECT_EQ(f->CDSConsulta().QuantidadeRegistros(), std::min<qsizetype>(total, PAGINA_PESQUISA));
        // Scrolled to the end: the rest of the search.
        if (total > PAGINA_PESQUISA) {
            QScrollBar* barra = f->cxGrdConsulta->verticalScrollBar();
            barra->setValue(barra->maximum());
            QApplication::processEvents();
        }
        QList<std::pair<QString, int>> achados;
        if (f->CDSConsulta().Ativo()) {
            const TCampoMemoria* nome = f->CDSConsulta().ProcuraCampo(QStringLiteral("NOMELOCALIDADE"));
            const TCampoMemoria* codigo = f->CDSConsulta().ProcuraCampo(QStringLiteral("CODOBITO"));
            ASSERT_TRUE(nome && codigo);
            for (int l = 0; l < f->CDSConsulta().QuantidadeRegistros(); ++l)
                achados.append({f->CDSConsulta().ValorEm(l, nome->Indice()).toString().trimmed(),
                                f->CDSConsulta().ValorEm(l, codigo->Indice()).toInt()});
        }
        EXPECT_EQ(agrupa(achados), esperado) << sql.toStdString();
        if (c.umaLocalidade) {
            // The first page no longer waits for every death of the locality
            // to be gathered: their index is walked from the first.
            const QString plano = BancoTeste::Plano(*con, sql);
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("^PLAN JOIN \\(O ORDER (\\w+), ")).match(plano);
            const QString primeiro =
                m.hasMatch() ? Escalar(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$INDEX_SEGMENTS WHERE "
                                                      "RDB$INDEX_NAME = '%1' AND RDB$FIELD_POSITION = 0")
                                           .arg(m.captured(1)))
                                   .toString()
                             : QString();
            EXPECT_EQ(primeiro, QStringLiteral("CODLOCALIDADE")) << sql.toStdString() << "\n" << plano.toStdString();
        }
    }
}

}  // namespace
