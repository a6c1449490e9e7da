#pragma once

#include <QByteArray>
#include <QList>

// CTest runs a long test program as n shards side by side (test_shards_<name>
// in tests/CMakeLists.txt), each with PELLORIN_TEST_SHARD=i/n. A table of
// cases keeps every n-th row, from the i-th: ask take() once per row, in
// order. Every table of such a program needs at least n rows (QTest stops
// at a table left empty). Without the variable every row is taken.
class ShardRows
{
public:
    ShardRows()
    {
        const QList<QByteArray> parts = qgetenv("PELLORIN_TEST_SHARD").split('/');
        if (parts.size() == 2 && parts[1].toInt() > 1) {
            count = parts[1].toInt();
            index = parts[0].toInt();
        }
    }
    bool take() { return row++ % count == index; }

private:
    int count = 1;
    int index = 0;
    int row = 0;
};
