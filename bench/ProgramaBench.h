#pragma once
// What the benchmarks that run the program's forms share: every action
// allowed, and the sizes of the record tables they measure at.
#include "shell/cadastro/GanchosCadastro.h"

#include <QAction>
#include <QString>
#include <QWidget>

#include <vector>

class TTodosOsDireitos : public IFonteDireitos {
public:
    void AplicaDireitos(QWidget&, const QList<QAction*>& p_Acoes) override
    {
        for (QAction* a : p_Acoes)
            a->setEnabled(true);
    }
};

// 1,000, 100,000 and 1,000,000 entries, or the sizes CARTORIO_BENCH_TAMANHOS lists ("1000,100000").
inline std::vector<int> TamanhosBench()
{
    if (!qEnvironmentVariableIsSet("CARTORIO_BENCH_TAMANHOS"))
        return {1000, 100000, 1000000};
    std::vector<int> tamanhos;
    for (const QString& t : qEnvironmentVariable("CARTORIO_BENCH_TAMANHOS").split(QLatin1Char(',')))
        tamanhos.push_back(t.toInt());
    return tamanhos;
}
