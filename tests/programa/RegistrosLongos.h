#pragma once
// The program on an office whose entries are written at their columns' full
// widths: every text column of a birth, a death, a marriage process with its
// parties and a paternity request holds as many characters as the schema
// lets it (names of 60, declarants of 150, professions of 40, ...), read
// from the database's own column list, so a column added later is filled
// too. Each value starts with its column's name, so a field on screen tells
// which column it shows.
#include "shell/validadores/ValidacaoDocumentos.h"
#include "tests/programa/ProgramaReal.h"

#include <QMap>
#include <QStringList>

struct TSementeLonga {
    QString tabela;
    QString chave;
    int valorChave = 0;
    // Columns given by the test as SQL literals: codes, numbers, dates, keys.
    QMap<QString, QString> fixos;
    // Text columns the screen takes as digits.
    QStringList digitos;
    // Text columns the screen keeps in lower case.
    QStringList minusculas;
    // Text columns the program itself writes, or that a list of codes fills.
    QStringList fora;
};

class TProgramaComRegistrosLongos : public TProgramaReal {
protected:
    // The text columns of p_Tabela of at least 4 characters, with their lengths.
    QMap<QString, int> ColunasTexto(const QString& p_Tabela) const
    {
        const QString lista =
            Escalar(QStringLiteral("SELECT LIST(TRIM(RF.RDB$FIELD_NAME) || ':' || F.RDB$CHARACTER_LENGTH, ',') FROM "
                                   "RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                   "WHERE RF.RDB$RELATION_NAME = '%1' AND F.RDB$FIELD_TYPE IN (14, 37) AND "
                                   "F.RDB$CHARACTER_LENGTH >= 4")
                        .arg(p_Tabela))
                .toString();
        QMap<QString, int> colunas;
        for (const QString& c : lista.split(QLatin1Char(','), Qt::SkipEmptyParts))
            colunas.insert(c.section(QLatin1Char(':'), 0, 0), c.section(QLatin1Char(':'), 1).toInt());
        return colunas;
    }

    // A text of exactly p_Tamanho characters that starts with the column's name.
    static QString TextoLongo(const QString& p_Coluna, int p_Tamanho)
    {
        static const QString NOMES = QStringLiteral(
            "MARIA APARECIDA DOS SANTOS OLIVEIRA PEREIRA DA CONCEIÇÃO RODRIGUES FERREIRA ALBUQUERQUE ");
        QString t = QString(p_Coluna).replace(QLatin1Char('_'), QLatin1Char(' ')) + QLatin1Char(' ');
        while (t.size() < p_Tamanho)
            t += NOMES;
        t.truncate(p_Tamanho);
        // A value ending in a blank would come back trimmed.
        if (t.endsWith(QLatin1Char(' ')))
            t[t.size() - 1] = QLatin1Char('X');
        return t;
    }
    // Digits of exactly p_Tamanho, their first two told apart by p_Ordem.
    static QString DigitosLongos(const QString& p_Coluna, int p_Tamanho, int p_Ordem)
    {
        // A CPF the checks take as valid.
        if (p_Coluna.contains(QLatin1String("CPF")))
            return QStringLiteral("52998224725").left(p_Tamanho);
        QString t = QString::number(10 + p_Ordem % 90);
        for (int i = 0; t.size() < p_Tamanho; ++i)
            t += QChar(QLatin1Char('0' + (i + 3) % 10));
        return t.left(p_Tamanho);
    }
    // A live-birth declaration number whose check digit is right.
    static QString DNVValida()
    {
        const QString base = QStringLiteral("1234567890");
        return base + DigitoModulo11(base, 9, false);
    }

    // Inserts the row; answers the text written to each column filled.
    QMap<QString, QString> InsereLongo(const TSementeLonga& p_Semente) const
    {
        QMap<QString, QString> escritos;
        QStringList colunas{p_Semente.chave};
        QStringList valores{QString::number(p_Semente.valorChave)};
        const QStringList existentes =
            Escalar(QStringLiteral("SELECT LIST(TRIM(RDB$FIELD_NAME), ',') FROM RDB$RELATION_FIELDS WHERE "
                                   "RDB$RELATION_NAME = '%1'")
                        .arg(p_Semente.tabela))
                .toString()
                .split(QLatin1Char(','));
        for (auto it = p_Semente.fixos.cbegin(); it != p_Semente.fixos.cend(); ++it) {
            // The document groups are given to every kind; each takes the columns it has.
            if (!existentes.contains(it.key()))
                continue;
            colunas << it.key();
            valores << it.value();
        }
        const QMap<QString, int> texto = ColunasTexto(p_Semente.tabela);
        int ordem = 0;
        for (auto it = texto.cbegin(); it != texto.cend(); ++it) {
            if (it.key() == p_Semente.chave || p_Semente.fixos.contains(it.key()) || p_Semente.fora.contains(it.key()))
                continue;
            QString v = p_Semente.digitos.contains(it.key()) ? DigitosLongos(it.key(), it.value(), ordem++)
                                                             : TextoLongo(it.key(), it.value());
            if (p_Semente.minusculas.contains(it.key()))
                v = v.toLower();
            escritos.insert(it.key(), v);
            colunas << it.key();
            valores << QLatin1Char('\'') + QString(v).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
        }
        Sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(p_Semente.tabela, colunas.join(QLatin1Char(',')), valores.join(QLatin1Char(','))));
        return escritos;
    }

    // The stored text of each column, in one read ("<NULL>" for a NULL).
    QMap<QString, QString> LeColunas(const QString& p_Tabela, const QString& p_Chave, int p_Valor,
                                     const QStringList& p_Colunas) const
    {
        QStringList partes;
        for (const QString& c : p_Colunas)
            partes << QStringLiteral("COALESCE(CAST(%1 AS VARCHAR(300)), '<NULL>')").arg(c);
        const QString juntos =
            Escalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4")
                        .arg(partes.join(QStringLiteral(" || ASCII_CHAR(1) || ")), p_Tabela, p_Chave)
                        .arg(p_Valor))
                .toString();
        const QStringList lidos = juntos.split(QChar(1));
        QMap<QString, QString> r;
        for (qsizetype i = 0; i < p_Colunas.size() && i < lidos.size(); ++i)
            r.insert(p_Colunas[i], lidos[i]);
        return r;
    }

    // The registers the entries point at, the free-act seals a new entry
    // needs, and one entry of each kind at full width; answers, by table,
    // the text written to each column.
    QMap<QString, QMap<QString, QString>> SemeiaRegistrosLongos() const
    {
        Sql("UPDATE PARAMETRO_CARTORIO SET POSSUICAIXA = 'S'");
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (501, 'CAMPO GRANDE', 'MS', "
            "'5002704', 'BRASIL')");
        Sql("UPDATE OR INSERT INTO LOCALIDADE (CODLOCALIDADE, NOMELOCALIDADE, STATUS) VALUES (1, 'SEDE', 'A') "
            "MATCHING (CODLOCALIDADE)");
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES "
            "(1, 'MARIA', 'A', 'S', 'Escrevente', 'Escrevente')");
        Sql("INSERT INTO MATERNIDADE (CODMATERNIDADE, NOMEMATERNIDADE) VALUES (1, 'SANTA CASA DE MISERICÓRDIA')");
        Sql("INSERT INTO CEMITERIO (CODCEMITERIO, NOMECEMITERIO, CODCIDADE) VALUES (1, 'CEMITÉRIO DA SAUDADE', 501)");
        Sql("INSERT INTO NACIONALIDADE (CODNACAO, NACIONALIDADE) VALUES (1, 'BRASILEIRA')");
        Sql("UPDATE OR INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (1, 'IGB', 0) "
            "MATCHING (IDSELO_CLASSIF)");
        for (int i = 1; i <= 6; ++i)
            Sql(QStringLiteral("UPDATE OR INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES "
                               "(%1, 'IGB0000%1-00%1', 'D', 'IGB', 'DG') MATCHING (ID_SELO)")
                    .arg(i));
        QMap<QString, QMap<QString, QString>> escritos;
        for (const TSementeLonga& s : SementesLongas())
            escritos.insert(s.tabela, InsereLongo(s));
        return escritos;
    }

    // More entries of the kind in p_Tabela at full width, keys p_Primeira
    // onwards, so that a grid lists several rows of them.
    void SemeiaCopiasLongas(const QString& p_Tabela, int p_Primeira, int p_Quantas) const
    {
        for (TSementeLonga s : SementesLongas())
            if (s.tabela == p_Tabela)
                for (int i = 0; i < p_Quantas; ++i) {
                    s.valorChave = p_Primeira + i;
                    // Each entry its own term of the book, at the term's full width still.
                    for (auto it = s.fixos.begin(); it != s.fixos.end(); ++it)
                        if (it.key().startsWith(QLatin1String("ORDEM")))
                            it.value() = QString::number(99998 - i);
                    InsereLongo(s);
                }
    }

    // The Livro de Feitos at full width: natures, situations, cases of a
    // birth, a death and a marriage process, and several steps of the first case.
    void SemeiaFeitosLongos() const
    {
        for (int i = 71; i <= 73; ++i) {
            InsereLongo({"FEITO_NATUREZA", "CODFEI_NAT", i, {{"STATUS", "'A'"}, {"PADRAO", "'N'"}}, {}, {}, {}});
            InsereLongo({"FEITO_SITUACAO", "CODFEI_SIT", i, {{"STATUS", "'A'"}}, {}, {}, {}});
        }
        const char* const tipos[] = {"NA", "OB", "CC"};
        for (int i = 0; i < 3; ++i) {
            TSementeLonga feito{"FEITO", "CODFEITO", 71 + i, {}, {"TELEFONE"}, {}, {}};
            feito.fixos = {{"CODFEI_NAT", "71"},          {"DATAREGISTRO", "CURRENT_DATE - 3"},
                           {"LIVROFEITO", "12345678"},    {"FOLHAFEITO", "9999"},
                           {"ORDEMFEITO", QString::number(99997 + i)}, {"TIPO", QStringLiteral("'%1'").arg(QLatin1String(tipos[i]))},
                           {"TIPOINCLUSAO", "'A'"},       {"STATUS", "'A'"},
                           {"REG_TARDIO", "'N'"},         {"CODNASCIMENTO", i == 0 ? "71" : "NULL"},
                           {"CODOBITO", i == 1 ? "71" : "NULL"}, {"PROCESSO", i == 2 ? "71" : "NULL"}};
            InsereLongo(feito);
        }
        for (int i = 0; i < 4; ++i) {
            TSementeLonga passo{"FEITO_ANDAMENTO", "CODFEI_ANDA", 71 + i, {}, {}, {}, {}};
            passo.fixos = {{"CODFEI_SIT", QString::number(71 + i % 3)}, {"CODESCREVENTE", "1"}, {"CODFEITO", "71"},
                           {"DATA", QStringLiteral("CURRENT_DATE - %1").arg(4 - i)}, {"HORA", "'23:59:59'"}};
            InsereLongo(passo);
        }
    }

    // The documents whose parts are only whole together: RG and passport.
    static QMap<QString, QString> Completos()
    {
        return {{"PAI_RG_SIGLA", "'SSP'"},       {"PAI_RG_UF", "'SP'"},          {"MAE_RG_SIGLA", "'SSP'"},
                {"MAE_RG_UF", "'SP'"},           {"RG_SIGLAORGAO", "'SSP'"},     {"RG_UF", "'SP'"},
                {"RG_EXPEDICAO", "CURRENT_DATE - 9000"},
                {"PASSAPORTE_EXPEDICAO", "CURRENT_DATE - 900"}, {"PASSAPORTE_VALIDADE", "CURRENT_DATE + 900"}};
    }

    static QList<TSementeLonga> SementesLongas()
    {
        const QStringList foneticos{"NOME_FONETICO", "NOMENOIVO_FONETICO", "NOVONOMENOIVO_FONETICO",
                                    "NOMENOIVA_FONETICO", "NOVONOMENOIVA_FONETICO"};
        // Registry numbers are built by the program; cancellation reasons come from the situation dialog.
        QStringList fora = foneticos;
        fora << "MATRICULA" << "MATRICULA_EDITAL" << "MOTIVOCANCELADO" << "MOTIVO_SIT_PROCESSO";
        // Numbers with check digits of their own (driving licence, voter card) stay empty, with their parts.
        fora << "CNH" << "DECL_CNH" << "TITULOELEITORAL" << "TITULOELEIT_SECAO" << "PIS_PASEP";
        // The issuing bodies of an RG are picked from the panel's list.
        const QStringList orgaos{"PAI_RG_SIGLA", "MAE_RG_SIGLA", "RG_SIGLAORGAO", "DECL_RG_SIGLAORGAO"};
        const QStringList digitos{"CPF", "CPF_REGISTRADO", "PAI_CPF", "MAE_CPF", "DECL_CPF", "CEP", "CEP_PAI",
                                  "TELEFONE", "TELEFONEPAI", "TELEFONEMAE", "DECL_TELEFONE", "FONE", "OUTROFONE",
                                  "REG_NASC_VIVO", "DECL_OBITO", "PIS_PASEP", "CNH", "DECL_CNH", "TITULOELEITORAL",
                                  "TITULOELEIT_SECAO", "NB_INSS", "NB_INSS2", "NB_INSS3", "CARTAO_SUS", "IDADE"};
        const QStringList minusculas{"PROFISSAOPAI", "PROFISSAOMAE", "PROFISSAOTEST1", "PROFISSAOTEST2", "EMAIL"};

        TSementeLonga nascimento{"NASCIMENTO", "CODNASCIMENTO", 71, {}, digitos, minusculas, fora + orgaos};
        nascimento.fixos = {{"CODLOCALIDADE", "1"},          {"TIPOREGISTRO", "'R'"},      {"LIVRONASCIMENTO", "12345678"},
                            {"FOLHANASCIMENTO", "9999"},     {"FRENTEVERSO", "'F'"},       {"ORDEMNASCIMENTO", "99999"},
                            {"SEXO", "'F'"},                 {"DATANASC", "CURRENT_DATE - 10"},
                            {"DATAREGISTRO", "CURRENT_DATE - 5"}, {"DATADIGITADO", "CURRENT_DATE"},
                            {"CODCIDADE_3", "501"},          {"CODNATURALIDADE", "501"},   
                            {"SITUACAOREGISTRO", "'A'"},     {"TIPOGRAVIDEZ", "1"},        {"GEMEO", "'N'"},
                            {"ESTADOCIVILPAI", "'2'"},       {"ESTADOCIVILMAE", "'2'"},    {"GRUPO_SANG", "'NI'"},
                            {"CODESCREVENTE", "1"},          {"AUTORIZADO", "'S'"},        {"CODMATERNIDADE", "1"},
                            {"INDIGENA", "'S'"},
                            {"REG_NASC_VIVO", QLatin1Char('\'') + DNVValida() + QLatin1Char('\'')}};
        nascimento.fixos.insert(Completos());

        TSementeLonga obito{"OBITO", "CODOBITO", 71, {}, digitos, minusculas, fora + orgaos};
        obito.fixos = {{"SEXO", "'M'"}, {"CODESCREVENTE", "1"}, {"UDVIDA", "'A'"}, {"ERAELEITOR", "'N'"},
                       {"ESTADOCIVILPAI", "'9'"}, {"ESTADOCIVILMAE", "'9'"}, {"CODCEMITERIO", "1"},
                       {"DEIXOUTESTAMENTO", "'N'"}, {"DEIXOUBENS", "'N'"}, {"DEIXOUFILHOS", "'N'"},
                       {"ERARESERVISTA", "'N'"}, {"CODLOCALIDADE", "1"},       {"TIPOREGISTRO", "'R'"},     {"NATIMORTO", "'N'"},
                       {"LIVROOBITO", "123456"},   {"FOLHAOBITO", "9999"},      {"FRENTEVERSO", "'F'"},
                       {"ORDEMOBITO", "99999"},      {"SITUACAOREGISTRO", "'A'"}, {"DATAREGISTRO", "CURRENT_DATE - 5"},
                       {"DATADIGITADO", "CURRENT_DATE"}, {"DATAOBITO", "CURRENT_DATE - 6"},
                       {"DATANASC", "CURRENT_DATE - 20000"}, {"HORAOBITO", "'10:30'"}, {"CAUSAMORTE", "'INFARTO'"}, {"CODCIDADE_2", "501"},
                       {"ESTADOCIVILFALECIDO", "'1'"}, {"CTPS_UF", "'SP'"}, {"CTPS_EMISSAO", "CURRENT_DATE - 9000"},
                       {"DECL_CTPS_UF", "'SP'"}, {"DECL_CTPS_EMISSAO", "CURRENT_DATE - 9000"},
                       {"DECL_RG_SIGLAORGAO", "'SSP'"}, {"DECL_RG_UF", "'SP'"}, {"DECL_RG_EXPEDICAO", "CURRENT_DATE - 9000"},
                       {"RNE_VALIDADE", "CURRENT_DATE + 900"},
                       // The certificate presented: its book, page and term as their masks take them.
                       {"TIPOCERTIDAO", "'N'"}, {"CERTIDAOLIVRO", "'A1234'"}, {"CERTIDAOFOLHA", "'123AB'"},
                       {"CERTIDAOTERMO", "'1234567'"}};
        obito.fixos.insert(Completos());

        // The old free-text document moves into the RG panel and is emptied by every save.
        fora << "DOCIDENT";
        TSementeLonga noivo{"NOIVO", "CODNOIVO", 71, {}, digitos, QStringList(), fora + orgaos};
        noivo.fixos = {{"SEXO", "'M'"}, {"DATANASC", "CURRENT_DATE - 10000"}, {"CODCIDADE", "501"}, {"CODCIDADE_1", "501"}, {"CODNACAO", "1"},
                       {"ESTADOCIVILNOIVO", "'S'"}};
        noivo.fixos.insert(Completos());
        TSementeLonga noiva{"NOIVA", "CODNOIVA", 71, {}, digitos, QStringList(), fora + orgaos};
        noiva.fixos = {{"SEXO", "'F'"}, {"DATANASC", "CURRENT_DATE - 9000"}, {"CODCIDADE_1", "501"}, {"CODCIDADE_5", "501"}, {"CODNACAO", "1"},
                       {"ESTADOCIVILNOIVA", "'S'"}};
        noiva.fixos.insert(Completos());
        // No proclamation waiver: the column stays empty through a save that does not pick one.
        TSementeLonga casamento{"CASAMENTO", "PROCESSO", 71, {}, digitos, QStringList(),
                                fora + QStringList{"LETRA_LIVRO", "DOCUMENTOSEXIGIDOS", "LIVROEDITAL"}};
        casamento.fixos = {{"CODNOIVO", "71"},          {"CODNOIVA", "71"},        {"CODLOCALIDADE", "1"},
                           {"TIPOREGISTRO", "'R'"},      {"TIPOCASAMENTO", "'C'"},  {"LETRA_LIVRO", "'B0'"},
                           {"DATAPROCESSO", "CURRENT_DATE - 40"}, {"CODCIDADE", "501"}, {"REGIMEDEBENS", "'SB'"},
                           {"SITUACAOREGISTRO", "'A'"},  {"GRATUITO", "'N'"},       {"CODESCREVENTE", "1"},
                           {"DATACASAMENTO", "CURRENT_DATE + 10"}, {"HORACASAMENTO", "'15:00'"}};
        TSementeLonga paternidade{"PATERNIDADE", "CODPATERNIDADE", 71, {}, digitos, QStringList{"PROFISSAO"}, fora};
        paternidade.fixos = {{"CODNASCIMENTO", "71"}, {"CODCIDADE", "501"}, {"CODCIDADE_1", "501"},
                             {"ESTADOCIVIL", "'S'"}, {"DDD", "'67'"}};
        return {nascimento, obito, noivo, noiva, casamento, paternidade};
    }
};
