/*
 * Declares the file access the engine gets through IFiles, split between assets that can only be
 * read and a data folder that can also be changed. Both folders are fixed at construction, and the
 * log is held by reference, so it must outlive the object.
 */
#pragma once

#include <filesystem>

#include "engine/machine/machine.h"

namespace boltyard {

class DiskFiles : public IFiles {
public:
    DiskFiles(std::filesystem::path assetFolder, std::filesystem::path dataFolder, ILogSink& log);

    std::optional<std::string> ReadAsset(const std::string& path) const override;
    std::string DataPath(const std::string& name) const override;
    std::optional<std::string> ReadData(const std::string& name) const override;
    bool WriteData(const std::string& name, std::string_view text) override;
    /// Returns whether a file was removed.
    bool DeleteData(const std::string& name) override;
    std::vector<std::string> ListData() const override;

private:
    bool AcceptName(const std::string& name) const;

    std::filesystem::path _assetFolder;
    std::filesystem::path _dataFolder;
    ILogSink& _log;
};

}  // namespace boltyard
