#pragma once
// How a search benchmark starts: Qt offscreen unless told otherwise, each
// printed line written as it comes (a run at a million rows takes a while),
// the sizes to measure at, a fresh office database in a folder of its own and
// the program's state on it, every message answered; undone in the reverse
// order when it goes, the folder last but Qt.
#include "bench/PesquisaBench.h"
#include "bench/ProgramaBench.h"

#include "core/data/FbCliente.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdio>
#include <memory>
#include <vector>

class TInicioPesquisaBench {
    struct TAmbiente {
        TAmbiente()
        {
            if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            std::setvbuf(stdout, nullptr, _IOLBF, 0);
        }
    } m_Ambiente;
    QApplication m_App;

public:
    TInicioPesquisaBench(int& argc, char** argv)
        : m_App(argc, argv)
        , Tamanhos(TamanhosBench())
    {
        if (AbreBancoPesquisa(Pasta.path(), Con))
            m_Programa = std::make_unique<TProgramaBench>(m_Mensagens);
    }

    // False when the database could not be made: the benchmark stops.
    bool Pronto() const { return m_Programa != nullptr; }

    const std::vector<int> Tamanhos;
    QTemporaryDir Pasta;
    TConexaoFirebird Con;

private:
    TSilencioso m_Mensagens;
    std::unique_ptr<TProgramaBench> m_Programa;
};
