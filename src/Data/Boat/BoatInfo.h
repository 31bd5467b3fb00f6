/*
 * Holds one row of the boat table as plain values that start at zero, empty or false. Layout ties
 * each member to its field name and its place in the record, and the getters then hand the values
 * out unchanged. Only the build time can be set from outside afterwards.
 */
#pragma once
#include "Data/RecordIo.h"

namespace Kestrola::Vexo::Data::Boat {

// A boat type: its base attributes, icon, price and build time.
class BoatInfo : public TableRecord<BoatInfo> {
public:
    // The smallest a record can be, with both texts empty: eleven ints of 4 bytes (44), two text
    // lengths of 2 bytes (4) and one bool make 49. Adding or removing a field in Layout changes
    // this sum.
    static constexpr size_t kMinBytes = 49;

    int32_t Id() const { return m_Id; }
    const TableText& Name() const { return m_Name; }
    int32_t Speed() const { return m_Speed; }
    int32_t Cap() const { return m_Cap; }
    int32_t SearchParam() const { return m_SearchParam; }
    int32_t HumanCap() const { return m_humanCap; }
    int32_t Search() const { return m_Search; }
    int32_t Durable() const { return m_Durable; }
    int32_t AttackSpeed() const { return m_AttackSpeed; }
    int32_t Back() const { return m_Back; }
    const TableText& IconName() const { return m_IconName; }
    int32_t Price() const { return m_Price; }
    int32_t SpendTime() const { return m_SpendTime; }
    void SetSpendTime(int32_t v) { m_SpendTime = v; }
    bool IsOpen() const { return m_IsOpen; }

    // The order of these calls is the field order of the record, so moving one shifts what every
    // later field reads.
    template <typename Self, typename Io>
    static void Layout(Self& s, Io& io)
    {
        io.Int("Id", s.m_Id);
        io.Text("Name", s.m_Name);
        io.Int("Speed", s.m_Speed);
        io.Int("Cap", s.m_Cap);
        io.Int("SearchParam", s.m_SearchParam);
        io.Int("humanCap", s.m_humanCap);
        io.Int("Search", s.m_Search);
        io.Int("Durable", s.m_Durable);
        io.Int("AttackSpeed", s.m_AttackSpeed);
        io.Int("Back", s.m_Back);
        io.Text("IconName", s.m_IconName);
        io.Int("Price", s.m_Price);
        io.Int("SpendTime", s.m_SpendTime);
        io.Bool("IsOpen", s.m_IsOpen);
    }

private:
    int32_t m_Id = 0;
    TableText m_Name;
    int32_t m_Speed = 0;
    int32_t m_Cap = 0;
    int32_t m_SearchParam = 0;
    int32_t m_humanCap = 0;
    int32_t m_Search = 0;
    int32_t m_Durable = 0;
    int32_t m_AttackSpeed = 0;
    int32_t m_Back = 0;
    TableText m_IconName;
    int32_t m_Price = 0;
    int32_t m_SpendTime = 0;
    bool m_IsOpen = false;
};

} // namespace Kestrola::Vexo::Data::Boat
