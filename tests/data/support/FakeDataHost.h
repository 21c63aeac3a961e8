// A console that only takes notes, and a PBX that plays back what the test has prepared.
#pragma once

#include "data/DataHost.h"
#include "data/DataTransfer.h"
#include "data/ReadJob.h"
#include "data/WriteJob.h"

#include <QStringList>

#include <functional>

namespace qvhr::test {

struct FakeDataHost : DataHost {
    DataContext Context() const override { return context; }

    bool ShowMessage(const DataMessage& message) override
    {
        // "10253 01031A01", or the text's number alone.
        const QString text = QString::number(static_cast<int>(message.text));
        messages.append(message.code ? text + ' ' + message.code->ToString() : text);
        if (whileAMessageShows)
            whileAMessageShows();
        return answersYes;
    }

    void RememberFile(const QString& path) override { history.append(path); }
    void ForgetFile(const QString& path) override { history.removeAll(path); }
    void OnSystemPasswordWritten(const QByteArray& written) override { password = written; }

    // The messages since the last call, separated by "; ".
    QString TakeMessages() { return std::exchange(messages, {}).join("; "); }

    DataContext context{.workState = WorkState::NoData, .level = Level::Installer, .pbxType = 1};
    bool answersYes = false;
    QStringList messages;
    std::function<void()> whileAMessageShows;
    QStringList history;
    QByteArray password;
};

struct FakeTransfer : DataTransfer {
    TransferOutcome Read(ReadJob& job, const TransferOptions& given) override
    {
        for (const CommandList& block : job.Blocks())
            Note(block);
        for (const std::string& line : replies)
            job.ParseReplyLine(line);
        return End(given);
    }

    TransferOutcome Write(const WriteJob& job, const TransferOptions& given) override
    {
        for (const WriteBlock& block : job.Blocks())
            Note(block.commands);
        return End(given);
    }

    std::string TakeSent() { return std::exchange(sent, {}); }

    std::vector<std::string> replies;
    TransferOutcome outcome{TransferOutcome::End::Done, 0};
    std::function<void()> meanwhile;
    std::string sent;
    TransferOptions options;

private:
    void Note(const CommandList& commands)
    {
        for (const std::string& command : commands)
            sent += command;
    }

    TransferOutcome End(const TransferOptions& given)
    {
        options = given;
        if (meanwhile)
            meanwhile();
        return outcome;
    }
};

} // namespace qvhr::test
