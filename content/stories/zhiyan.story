== 2_common kind=main chara=2 title=遲到的讀者 preview=給舊書店主人的那封信，信封上竟是妳自己的筆跡。 still=still_2_1 letter=letter_2_1 card=card_2_3
@bgm daily
@title 第一章 遲到的讀者
@bg bookshop_day
@se bell
舊書店「拾頁」裡，灰塵在陽光中慢慢地游。
知言 sm：來還書的嗎？逾期八年，罰金可不便宜。
我：我是來送信的。……咦？
拿出信封的瞬間，我愣住了。那是我十七歲的筆跡。
* a 我、我拿錯了！
  知言 fsm：妳說謊的時候，還是會先看左邊。
* b 這封好像是我寫的。
  知言 sur：妳寫給我的？……那我得先做點心理準備。
寫了什麼，我竟然一點也想不起來。
--
@bgm daily
@bg bookshop_day
知言 sm：這樣吧。等妳想起內容，再決定要不要給我。
知言 fsm：在那之前，用勞力抵罰金。
整理書架時，我碰到一個上了鎖的抽屜。
知言 no：那裡面沒什麼。一部寫壞的小說而已。
他還在笑，卻把鑰匙收進了最深的口袋。
--
@bgm tender
@bg street_dusk
@weather rain
@se rain loop
回程下起了雨。他撐著傘，半邊肩膀都濕了。
知言 no：高三那年，我把小說的前半給一個人看過。
知言 sad：她沒說感想就搬走了。我想，那就是感想吧。
* a 也許她只是來不及說。
  知言 sm：妳總是替故事裡的人找理由。
* b 你應該直接問她的。
  知言 sad：是啊。可惜我只有在紙上才勇敢。
雨聲裡，有什麼在記憶深處翻了一頁。
--
@bgm night
@bg post_night
@scene change_color=sepia
搬家前一晚，我哭著讀完那疊稿紙，寫了整整六頁。
@scene change_color=sepia
因為太害羞，我對外婆說：\n「等我敢當面交給他的時候，再寄。」
原來外婆一直在等的，是我。
@se cat
郵票 no：喵。
我：我知道。明天就去。
--
@bgm tender
@bg bookshop_day
我：陸知言先生，您的信。抱歉，遲了八年。
@se paper
他讀得很慢。六頁紙，讀了一整個下午。
@picture still_2_1
知言：「請你一定要寫完。我想知道他們後來有沒有再見面。」
知言：……真是的。這種催稿信，誰拒絕得了。
@bg bookshop_day
知言 shy：%NAME%，妳還想知道結局嗎？
* a 想。我陪你一起寫。
  知言 sm：那得多準備一張椅子了。
* b 想。而且不該只有我讀到。
  知言 sur：妳還是一樣，專挑最難的說。
喀的一聲，抽屜開了。

== 2_a kind=main chara=2 number=2 route=a title=兩個人的結局 preview=打烊後的書店，一盞燈，兩支筆。 still=still_2_a letter=letter_2_2
@bgm night
@title 第二章 兩個人的結局
@bg bookshop_night
每天打烊後，我們就在櫃檯兩邊對坐。
知言 no：故事停在這裡。女孩搭船離開，男孩沒有去送她。
我：他為什麼不去？
知言 sad：他去了。只是躲在倉庫後面。
--
@bgm daily
@bg harbour_day
知言 sm：寫不出來的時候，就要實地取材。
我們吃了同一袋麵包，走了同一段堤防。
我：這也是小說需要的？
知言 fsm：當然。接下來需要牽手的觸感，請協助。
他說得那麼從容，指尖卻是涼的。
--
@bgm night
@bg bookshop_night
寫到最後一章，他的筆又停了。
知言 sad：夏天結束，女孩還是會回城裡去吧。我不想寫那一頁。
* a 你問過她了嗎？
  知言 sur：……沒有。八年前也沒有。
* b 把筆借我。
  知言 no：請。反正我的心事，妳早就讀完了。
那晚，我把稿子帶回了郵局。
--
@bgm tender
@bg post_night
我寫了又改，直到窗外的燈籠一盞盞亮起。
桌上放著回程的船票，和郵局的歇業申請書。
我把它們對摺，夾進那本逾期八年的書裡。
然後抱著稿紙，跑過整條老街。
--
@bgm theme
@bg bookshop_night
@se paper
知言 no：「女孩沒有上船。她說，書還沒還，不能走。」
知言 shy：……文筆普通。但這是我讀過最好的結局。
@picture still_2_a
@se heart
他摘下筆蓋，在後面添了一行。
知言：「男孩說，那本書不用還了。請妳借一輩子。」
稿紙上的兩種筆跡，靠得很近很近。

== 2_b kind=main chara=2 number=2 route=b title=燈下朗讀 preview=只在紙上勇敢的人，要在全鎮面前念出結局。 still=still_2_b card=card_2_4
@bgm daily
@title 第二章 燈下朗讀
@bg cafe_day
@cast 蘇沐 知言
蘇沐 sm：祭典的舞台還空十分鐘。知言，就交給你了。
知言 sur：等等，是誰替我報名的？
我默默舉起了手。
知言 sad：我的讀者，比編輯還可怕。
--
@bgm daily
@bg beach_day
我們在沒有人的海邊練習。聽眾是三隻海鷗。
知言 no：「那年夏天，她……」抱歉，再一次。
平常那麼會說話的人，念起自己的句子卻一直結巴。
知言 sad：玩笑被討厭也無所謂。可是這些，全是真的。
--
@bgm night
@bg bookshop_night
祭典前一晚，書店的燈一直亮著。
知言 sad：如果台下的人都走光了呢？
* a 我會留到最後。
  知言 sm：嗯。有一個就夠了，一直都是。
* b 那就只念給我聽。
  知言 shy：那反而是最緊張的情況。
他不肯讓我看最後一頁。
--
@bgm festival
@bg street_night
@se firework
燈籠底下擠滿了人。他走上台，紙在手裡發抖。
他在人群中找到我，深深吸了一口氣。
@bgm tender
知言 no：「這是一個關於遲到的故事。」
吵鬧的老街，一點一點安靜下來。
--
@bgm theme
@picture still_2_b
翻到最後一頁時，我看見了。那張紙是空白的。
知言：「八年後，她回來了。這一次，男孩沒有躲起來。」
@se heart
知言：「他說——%NAME%，我喜歡妳。從第一頁開始。」
@bg street_night
@weather petals
掌聲響起之前，我已經跑上了台。
知言 fsm：這次的感想，可以不要等八年嗎？

== 2_ep_a kind=epilogue chara=2 number=3 route=a title=扉頁 preview=一個從城裡寄來的包裹。
@bgm daily
@title 後日談 扉頁
@bg post_day
隔年春天，郵局收到一個出版社寄來的厚信封。
曉帆 fsm：我用最快的速度騎來的！快拿去給他！
--
@bgm daily
@bg bookshop_day
知言 se：先放著。我要掃地，澆花，再把書排一遍。
我：你已經排第三遍了。
知言 sad：……妳幫我拆。
--
@bgm tender
@bg bookshop_day
@se paper
「我們很喜歡這個故事。不過，還需要大幅修改。」
知言 sur：也就是說，不是退稿？
他忽然抱住我，撞倒了剛排好的一整疊書。
--
@bgm tender
@bg garden_dusk
知言 no：修改也許要花上好幾年。
我：我很會等。我可是開慢郵局的。
知言 sm：那麼，有一頁我想先定稿。
--
@bgm theme
@bg garden_dusk
@weather petals
他遞來一張紙。那是扉頁，只有一行字。
「獻給 %NAME%——我的第一位，也是最後一位讀者。」
知言 fsm：這一頁，誰來說我都不改。

== 2_ep_b kind=epilogue chara=2 number=3 route=b title=星期五的聽眾 preview=朗讀會之後，全鎮都在等下一回。
@bgm daily
@title 後日談 星期五的聽眾
@bg bookshop_day
@se bell
祭典之後，每個星期五晚上，「拾頁」的椅子都不夠坐。
以陽 fsm：上回那兩個人到底和好了沒？我拿麵包跟你換！
知言 fsm：本店不接受賄賂。……紅豆的放這裡。
--
@bgm daily
@bg cafe_day
蘇沐 sm：對岸的電台來問，想請他每週念一段。
知言 sad：看不見聽眾，我會不知道該望著哪裡。
我：那就想像我坐在第一排。
--
@bgm tender
@bg harbour_dusk
@se horn
錄音那天，我把一張空白的稿紙放進他的口袋。
知言 sur：這是護身符？
我：你念得最好的那一頁，就是空白的。
--
@bgm night
@bg post_night
晚上九點，我和郵票守著外婆的收音機。
知言：「各位晚安。這個故事，要從一間很慢的郵局說起。」
他一次也沒有結巴。倒是我，把整杯茶都放涼了。
--
@bgm theme
@bg bookshop_night
隔天打烊後，店裡只留下一張椅子。
知言 shy：有一段我沒在電台念。那是只給一位聽眾的。
@se heart
知言 fsm：%NAME%，請坐。這一回很長，可能要念一輩子。

== 2_pov kind=his chara=2 parent=2_common title=倉庫後面 preview=知言沒有寫進小說的那一天。
@bgm night
@bg harbour_dusk
@scene change_color=sepia
八年前，我在倉庫後面，看著那班船變成一個點。
@bg bookshop_day
後來每次門鈴響，我都會抬頭。這個習慣很不划算。
@se bell
直到那天，門口真的是她。
我準備了八年的台詞，每一句都很動人。
知言 shy：結果說出口的，居然是催她還書。

== 2_premium kind=prm chara=2 parent=2_a title=詞窮 preview=小說家也有找不到形容詞的時候。
@bgm tender
@bg street_dusk
知言 sur：…………
我：怎麼不說話？
知言 shy：我在找形容詞。店裡有兩萬本書，竟然一個都不夠用。
知言 sm：讓我再看一會兒。這是取材。

== 2_normal kind=nrm chara=2 parent=2_a title=書頁間的帽子 preview=他把帽子當成了書籤。
@bgm tender
@bg street_dusk
知言 se：這頂帽子，比我店裡任何一本書的封面都好看。
我：這是稱讚嗎？
知言 shy：……當然是。我只是不擅長說出口。

== 2_comp kind=epicmp chara=2 number=4 title=另一個版本 preview=抽屜裡還有一份稿子。
@bgm theme
@bg bookshop_night
知言 sm：其實，結局我寫了兩個版本。
我：哪一個比較好？
知言 no：情節完全不同，最後一句卻一模一樣。
知言 fsm：「於是，他再也沒有讓她走。」

== 2_card kind=card chara=2 card=card_2_5 title=最後一頁的名字 preview=每本書的借閱卡上，都有同一個名字。
@bgm tender
@bg bookshop_day
我發現自己借過的每一本書，卡片上的下一個名字都是他。
@picture card_2_5
知言：被發現了。我只是想知道，妳在哪一頁笑過。
知言：以後不必這麼麻煩了。坐過來，一起讀吧。

== 2_commu kind=commu chara=2 title=書籤 preview=他從來不用書籤。
@bgm daily
@bg bookshop_day
知言 sm：我不用書籤，讀到哪裡都記得。
我：那這張我寫的便條，為什麼夾在這裡？
知言 shy：那不是書籤。那是正文。

== 102_common kind=main chara=102 title=五年之後 preview=小說出版了。成為作家的他，帶著第一本書回到汐燈鎮。
@bgm daily
@title 未來篇 五年之後
@bg harbour_day
@se horn
五年後的冬天，我在碼頭等一班船。
102 sm：我回來了。簽書會跑了七個城市，還是這裡的風最好。
--
@bgm daily
@bg street_day
老街的每一扇櫥窗，都擺著同一本書。
102 shy：麵包店就算了，為什麼連魚攤都有？
我：因為大家都以為自己是配角。
--
@bgm tender
@bg bookshop_day
102 no：編輯問我，第二本要寫什麼。
* a 寫他們後來的日子。
  102 sm：每天買菜、吵架、和好。聽起來是部傑作。
* b 寫一個全新的冒險。
  102 fsm：那得請妳一起去取材了。
--
@bgm night
@bg post_night
102 sm：我要寄一封慢信。指定送達時間是——十秒後。
@se paper
信封裡沒有信紙，只有一枚小小的戒指。
--
@bgm theme
@bg harbour_night
@weather snow
102 shy：續集會很長，大概要寫六十年。
我：我會每一頁都讀。
102 fsm：那麼，第一章。請多指教。
