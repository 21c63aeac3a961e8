// Feeds reply lines to the parser, and writes back whatever it has made of them.
#include "CheckedWrite.h"

#include "data/ReadJob.h"

#include <QByteArrayList>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const int model = static_cast<int>(size % 27);
    auto job = qvhr::ReadJob::ForWholeSystem(model);
    for (const QByteArray& line : QByteArray(reinterpret_cast<const char*>(bytes), size).split('\r'))
        job.ParseReplyLine(line.toStdString());
    qvhr::test::CheckWholeSystemWrite(job.Received(), model);
    return 0;
}
