/*
 * Puts a small archive of births, marriages, deaths and a Livro E entry in the test database and
 * plays the clerk at the search window. A test sets m_Escolher and calls the look-up; the window
 * it opens reaches Modal through the hook the base SetUp installed. Escolhe then records what the
 * window showed, makes the choice, and the look-up carries on as if a person had answered. Texto
 * turns the filled object into one line to compare. The recorded fields hold the last window only,
 * so they must be checked before the next look-up.
 */
#pragma once
// Registered records of every kind the archive look-up reads, and a search
// window that, instead of waiting for the clerk, lists every row and chooses
// the one named (or none).
#include "acts/acervo/ConsultarRegistroAcervo.h"
#include "core/widgets/Janelas.h"
#include "shell/forms/FrmConsulta.h"
#include "tests/acts/ComBancoAtos.h"
#include "tests/support/EscolhaConsulta.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

class TTesteAcervo : public TTesteAtosComBanco {
protected:
    void SetUp() override
    {
        TTesteAtosComBanco::SetUp();
        TFrmConsulta::Registra();
        // Rows that others refer to come first: spouses before their marriage, the Livro E entry
        // and the client before the link between them. Several rows are there for an edge: ' ANA
        // LIMA ' must come back trimmed, birth 13 and death 22 have situation 'C' and must not be
        // offered, and marriage 101 has book, page and order 0 and no dates.
        const char* linhas[] = {
            "INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, LIVRONASCIMENTO, FOLHANASCIMENTO, FRENTEVERSO, ORDEMNASCIMENTO, "
            "DATANASC, DATAREGISTRO, SITUACAOREGISTRO) VALUES (11, ' ANA LIMA ', 1, 10, 'V', 30, '2020-05-01', "
            "'2020-05-04', 'A')",
            "INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, LIVRONASCIMENTO, FOLHANASCIMENTO, FRENTEVERSO, ORDEMNASCIMENTO, "
            "DATANASC, DATAREGISTRO, SITUACAOREGISTRO) VALUES (12, 'BRUNO LIMA', 1, 11, 'F', 31, '2020-06-01', "
            "'2020-06-04', 'A')",
            "INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, LIVRONASCIMENTO, FOLHANASCIMENTO, FRENTEVERSO, ORDEMNASCIMENTO, "
            "SITUACAOREGISTRO) VALUES (13, 'ANA CANCELADA', 1, 12, 'F', 32, 'C')",
            "INSERT INTO NOIVO (CODNOIVO, NOMENOIVO) VALUES (1, 'CARLOS')",
            "INSERT INTO NOIVA (CODNOIVA, NOMENOIVA) VALUES (1, 'DANIELA')",
            "INSERT INTO NOIVO (CODNOIVO, NOMENOIVO) VALUES (2, 'EDUARDO')",
            "INSERT INTO NOIVA (CODNOIVA, NOMENOIVA) VALUES (2, 'FERNANDA')",
            "INSERT INTO NOIVO (CODNOIVO, NOMENOIVO) VALUES (3, 'GUSTAVO')",
            "INSERT INTO NOIVA (CODNOIVA, NOMENOIVA) VALUES (3, 'HELENA')",
            "INSERT INTO NOIVO (CODNOIVO, NOMENOIVO) VALUES (4, 'IVO')",
            "INSERT INTO NOIVA (CODNOIVA, NOMENOIVA) VALUES (4, 'JULIA')",
            "INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA, LIVROCASAMENTO, FOLHACASAMENTO, FRENTEVERSO, "
            "ORDEMCASAMENTO, DATACASAMENTO, DATAREGISTRO, TIPOCASAMENTO, SITUACAOREGISTRO) VALUES (100, 1, 1, 2, 5, 'F', 9, "
            "'2021-06-12', '2021-06-12', 'C', 'A')",
            "INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA, LIVROCASAMENTO, FOLHACASAMENTO, ORDEMCASAMENTO, "
            "TIPOCASAMENTO, SITUACAOREGISTRO) VALUES (101, 2, 2, 0, 0, 0, 'C', 'A')",
            "INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA, LIVROCASAMENTO, FOLHACASAMENTO, FRENTEVERSO, "
            "ORDEMCASAMENTO, DATACASAMENTO, DATAREGISTRO, TIPOCASAMENTO, SITUACAOREGISTRO) VALUES (102, 3, 3, 3, 1, 'F', 2, "
            "'2022-01-08', '2022-01-08', 'R', 'A')",
            "INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA, LIVROCASAMENTO, FOLHACASAMENTO, FRENTEVERSO, "
            "ORDEMCASAMENTO, DATACASAMENTO, DATAREGISTRO, TIPOCASAMENTO, SITUACAOREGISTRO) VALUES (103, 4, 4, 4, 7, 'F', 3, "
            "'2023-03-03', '2023-03-03', 'U', 'A')",
            "INSERT INTO OBITO (CODOBITO, NOME, LIVROOBITO, FOLHAOBITO, FRENTEVERSO, ORDEMOBITO, DATAOBITO, DATAREGISTRO, "
            "SITUACAOREGISTRO) VALUES (21, 'LUIZ SOUZA', 8, 2, 'F', 4, '2024-02-01', '2024-02-02', 'A')",
            "INSERT INTO OBITO (CODOBITO, NOME, SITUACAOREGISTRO) VALUES (22, 'LUIZ CANCELADO', 'C')",
            "INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, TIPODOCUMENTO, DATAREGISTRO) VALUES (31, 1, 3, 5, 'E', "
            "'2019-09-09')",
            // A Livro E entry is named by its participants.
            "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (310, 'MARCOS EMANCIPADO')",
            "INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (1, 31, "
            "310, 5, 'E')",
        };
        for (const char* l : linhas)
            Sql(QString::fromUtf8(l));
    }
    int Modal(QDialog& p_Janela) override
    {
        // Only the search window is answered here; any other dialog falls through to the base,
        // which answers a release window and cancels the rest.
        if (auto* consulta = qobject_cast<TFrmConsulta*>(&p_Janela)) {
            Escolhe(*consulta);
            // Tag is 1 once a row was chosen; anything else is passed on as Rejected, which the
            // look-up reports as false.
            return Tag(consulta) == 1 ? int(QDialog::Accepted) : int(QDialog::Rejected);
        }
        return TTesteAtosComBanco::Modal(p_Janela);
    }
    using T = TConsultarRegistroAcervo;

    // Lists every row ("%"), notes what was offered and captures m_Escolher.
    void Escolhe(TFrmConsulta& j)
    {
        // Counted on every showing, so a test can prove that a look-up opened no window at all.
        ++m_Exibicoes;
        m_Titulo = j.windowTitle();
        m_QualquerCampoVisivel = j.ChkBxQualquerCampo->isVisible();
        m_Oferecidos = EscolheNaConsulta(j, m_Escolher);
    }
    static QString Data(TDateTime p_Data)
    {
        // An empty date becomes empty text, which leaves two bars side by side in Texto.
        return p_Data.Vazia() ? QString() : p_Data.Data().toString(Qt::ISODate);
    }
    // Nine fields in a fixed order, for example CARLOS|DANIELA|2|5|F|9|2021-06-12||100, where the
    // gap before the key is an empty DATAAUXILIAR.
    static QString Texto(const T& a)
    {
        return QStringList{a.NOME, a.NOMEAUX, QString::number(a.LIVRO), QString::number(a.FOLHA), a.FRENTEVERSO,
                           QString::number(a.TERMO), Data(a.DATAREGISTRO), Data(a.DATAAUXILIAR), QString::number(a.CHAVE)}
            .join(QLatin1Char('|'));
    }

    // First-column text of the row to choose, set before the look-up; empty closes the window
    // without a choice.
    QString m_Escolher;
    QString m_Titulo;
    QStringList m_Oferecidos;
    // Starts true so that a test expecting false fails if Escolhe never ran.
    bool m_QualquerCampoVisivel = true;
    int m_Exibicoes = 0;
};
