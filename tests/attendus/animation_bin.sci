if %t then
  %foncnum_1=who;clear who;
  %foncnum_2=type;clear type;
  %foncnum_3=execstr;clear execstr;
  %foncnum_4=list;clear list;
  %foncnum_5=funptr;clear funptr;
  %foncnum_6=whereis;clear whereis;
  %foncnum_7=predef;clear predef;
  %foncnum_b=list(%foncnum_1,%foncnum_2,%foncnum_3,%foncnum_4,%foncnum_5,%foncnum_6,%foncnum_7);
  clear %foncnum_1 %foncnum_2 %foncnum_3 %foncnum_4 %foncnum_5 %foncnum_6 %foncnum_7;
  %foncnum_c=["who";"type";"execstr";"list";"funptr";"whereis";"predef"];
  %foncnum_w=list();
  %foncnum_m=[];
  for %foncnum_k=1:7
    %foncnum_t=%foncnum_b(%foncnum_k);
    %foncnum_u=type(%foncnum_t)<>130;
    if ~%foncnum_u then
      execstr("%foncnum_u=%foncnum_t<>"+%foncnum_c(%foncnum_k)+";");
    end
    if %foncnum_u then
      %foncnum_w($+1)=%foncnum_t;
      %foncnum_m($+1)=%foncnum_c(%foncnum_k);
    end
  end
  %foncnum_p=predef("names");
  if type(sleep)==13 then
    %foncnum_p($+1)="sleep";
  end
  for %foncnum_k=who("local")'
    if %foncnum_k<>%foncnum_p then
      if type(funptr(%foncnum_k))==10 | whereis(%foncnum_k)<>[] then
        execstr("%foncnum_w($+1)="+%foncnum_k+";clear "+%foncnum_k+";");
        %foncnum_m($+1)=%foncnum_k;
      end
    end
  end
  %foncnum_x=execstr;
  clear %foncnum_b %foncnum_c %foncnum_k %foncnum_t %foncnum_u %foncnum_p;
  function _d=%foncnum_lire()
    try
      _dossier=get_absolute_file_path("animation_bin.sci");
      _dossier=part(_dossier,1:max(strindex(_dossier,["/","\"])));
    catch
      _dossier="";
      [_u,_t,_n]=file();
      _n=_n(:)';
      for _c=_n($:-1:1)
        _p=strindex(_c,["/","\"]);
        if _p<>[] then
          [_fd,_e]=mopen(part(_c,1:max(_p))+"animation_bin.bin","rb");
          if _e==0 then
            mclose(_fd);
            _dossier=part(_c,1:max(_p));
            break;
          end
        end
      end
    end
    _chemin=_dossier+"animation_bin.bin";
    [_fd,_e]=mopen(_chemin,"rb");
    if _e<>0 then
      error("foncnum : données introuvables : "+_chemin);
    end
    _x1=mget(5,"dl",_fd);
    _y1=mget(3,"dl",_fd);
    _z1=zeros(5,3);
    _z1(:)=mget(15,"dl",_fd);
    _x2=mget(5,"dl",_fd);
    _y2=mget(3,"dl",_fd);
    _z2=zeros(5,3);
    _z2(:)=mget(15,"dl",_fd);
    _marque=mget(53,"uc",_fd);
    _i=fileinfo(_chemin);
    if _i(1)<>421 | or(_marque<>[ 0 0 0 0 0 0 164 126 X X X X X X X X X X X X X X X X 97 110 105 109 97 116 105 111 110 95 98 105 110 46 115 99 105 17 0 0 0 102 111 110 99 110 117 109 49 ]) then
      mclose(_fd);
      error("foncnum : données d''un autre export, ou abîmées : "+_chemin);
    end
    try
      mseek(0,_fd);
      _c=0;
      for _k=0:5
        _c=[_c,_c+3^_k];
      end
      _c=uint64(2*_c+33554433);
      _v=uint64(zeros(2,1));
      _q=_c(46);
      _c=_c(1:46);
      _v(1,$)=sum(mgeti(46,"ull",_fd).*_c,"native");
      mseek(-364,_fd,"cur");
      _c=_c(1:45);
      _v(2,$)=sum(mgeti(45,"ull",_fd).*_c,"native")+_q.*uint64(mgeti(1,"uil",_fd));
      _s=sum(_v,"c","native");
      _s=_s(:)';
    catch
      _s=[];
    end
    mclose(_fd);
    if or(_s<>uint64([ 2124677120 343800390 ]).*uint64(4294967296)+uint64([ 0 2124677120 ])) then
      error("foncnum : données d''un autre export, ou abîmées : "+_chemin);
    end
    _d=list(_x1,_y1,_z1,_x2,_y2,_z2);
  endfunction
  function _s=%foncnum_figure(_d)
    if getscilabmode()<>"NWNI" then
      _fig=scf();
      _t="Onde";
      _fig.figure_name=_t;
      _a=gca();
      _z1=_d(3);
      _z1(isinf(_z1))=%nan;
      plot2d(_d(1),_z1(:,1));
      _p1=gce().children(1);
      _p1.foreground=color(31,119,180);
      _p1.thickness=2;
      _z2=_d(6);
      _z2(isinf(_z2))=%nan;
      plot2d(_d(4),_z2(:,1));
      _p2=gce().children(1);
      _p2.foreground=color(255,127,14);
      _p2.thickness=2;
      _a.data_bounds=[0,-0.7000000000000001;1,14.7];
      _a.tight_limits="on";
      _a.x_ticks=tlist(["ticks","locations","labels"],[0;0.2;0.4;0.6;0.8;1],["0";"0.2";"0.4";"0.6";"0.8";"1"]);
      _a.y_ticks=tlist(["ticks","locations","labels"],[0;2;4;6;8;10;12;14],["0";"2";"4";"6";"8";"10";"12";"14"]);
      _t="x";
      _a.x_label.text=_t;
      _t="u";
      _a.y_label.text=_t;
      _l1="schéma";
      _l2="exacte";
      legend([_p1;_p2],[_l1;_l2],"out_upper_right");
      _titre="Onde, t = ";
      _i=[ 1 2 3 ];
      _ms=667;
      for _j=_i
        _p1.data(:,2)=_z1(:,_j);
        _p2.data(:,2)=_z2(:,_j);
        _a.title.text=_titre+msprintf("%g",_d(2)(_j));
        sleep(_ms);
      end
    end
    _s=list(struct("x",_d(1),"y",_d(2),"z",_d(3)),struct("x",_d(4),"y",_d(5),"z",_d(6)));
  endfunction
  try
    %foncnum_d=%foncnum_lire();
    %foncnum_d=%foncnum_figure(%foncnum_d);
  catch
    %foncnum_r=lasterror(%f);
    %foncnum_e=error;
    for %foncnum_k=1:size(%foncnum_m,"*")
      %foncnum_x(%foncnum_m(%foncnum_k)+"=%foncnum_w(%foncnum_k);");
    end
    clear %foncnum_lire %foncnum_figure %foncnum_d %foncnum_w %foncnum_x %foncnum_k;
    if %foncnum_m<>"error" & %foncnum_m<>"lasterror" then
      clear %foncnum_m %foncnum_r %foncnum_e;
      error(lasterror());
    end
    clear %foncnum_m;
    %foncnum_e(%foncnum_r);
  end
  for %foncnum_k=1:size(%foncnum_m,"*")
    %foncnum_x(%foncnum_m(%foncnum_k)+"=%foncnum_w(%foncnum_k);");
  end
  clear %foncnum_w %foncnum_m %foncnum_x %foncnum_k;
  [u,e]=%foncnum_d(:);
  clear %foncnum_lire %foncnum_figure %foncnum_d;
end
